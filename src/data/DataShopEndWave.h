#pragma once

// The end-wave shop's catalogue and the rules that price, limit, show and allow each item for
// the current run. Loaded from data/shop.json (DataManager); constant during play. Every rule
// reads the run through a ShopRunState (see there for why), so the shop recomputes its cards
// with a fresh view after every purchase.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/EShopEndWaveItemType.h"
#include "data/ShopRunState.h"

namespace gorvo::engine {
class JsonReader;
}

namespace gorvo {

struct ShopEndWaveItemConfig {
  // The run record's tower slots 1 ... 6: the Unlock_Tower_Slot price list is at most this long,
  // since each purchase opens the slot of the same number.
  static constexpr int kTowerSlotCount = 6;

  std::string itemName;  // shown on the shop card
  EShopEndWaveItemType itemType = EShopEndWaveItemType::Recover_Hp;
  // One entry: a base price that grows with each purchase. Several: the price of the 1st, 2nd
  // ... purchase, only for the items limited by the list's length. Empty: free. Ignored for
  // Recover_Hp, Repair_Capital and Repair_Barrier, which are priced from other items.
  std::vector<int> itemCost;

  // Purchase limit in this run; 0 means none. Gun_Upgrade: the weapon ranks not yet gained by
  // pickups (MAX_HAND_ACTIVE x MAX_WEAPON_RANK - weapon pickups); the LimitedByPriceList items:
  // the length of itemCost.
  int GetMaxBuy(const ShopRunState& run) const;
  // The card is listed: its prerequisite is bought (a barrier for Upgrade_Barrier and
  // Repair_Barrier, a tower slot for Random_Tower, a trap for Upgrade_Trap) and it is not sold
  // out.
  bool CanShow(const ShopRunState& run) const;
  // Buying now would have an effect, coins aside: the repairs and Recover_Hp need something hurt.
  bool CanBuy(const ShopRunState& run) const;

  // GetMaxBuy for given counts; the loader checks the check points' purchases with it before
  // the weapon table is published.
  int PurchaseLimit(int weaponRanks, int weaponPickups) const;
  // Unlock_Barrier, Unlock_Tower_Slot, Unlock_Trap and Move_Speed_Upgrade.
  static bool LimitedByPriceList(EShopEndWaveItemType item);
};

struct DataShopEndWave {
  static constexpr std::string_view kFile = "data/shop.json";  // under the assets folder

  // Every item but No_Ads, which the coin shop never sells (the loader refuses a gap).
  std::map<EShopEndWaveItemType, ShopEndWaveItemConfig> dicConfig;
  float recoverHpShare = 0.3f;  // of the player's maximum hit points healed by Recover_Hp, up to full

  // Coin price now: Recover_Hp costs what Repair_Capital does, the repairs half of Capital_Upgrade
  // and Upgrade_Barrier; a sold-out item 0; a base price c after n purchases c + sum over
  // i < n of c x 2^(i / 5), saturating at INT_MAX. Writes two debug lines per addition.
  int GetItemCost(EShopEndWaveItemType itemType, const ShopRunState& run) const;
  // The entry's itemName, empty for an item without an entry.
  const std::string& GetItemName(EShopEndWaveItemType itemType) const;
};

void ReadJson(engine::JsonReader& r, DataShopEndWave& table);

}  // namespace gorvo
