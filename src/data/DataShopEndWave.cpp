/*
 * Answers what the shop asks about an item: its price, its limit, whether its card is listed and
 * whether buying would help. The rules take the run's counts as an argument and store nothing, so
 * the answers follow the view passed in. GetItemCost relies on GetMaxBuy, which feeds live counts
 * to PurchaseLimit. The readers at the end refuse price lists that these rules could not use.
 */
#include "data/DataShopEndWave.h"

#include <algorithm>
#include <climits>

#include "core/common/Constant.h"
#include "data/TableReading.h"
#include "engine/base/Log.h"

namespace gorvo {
namespace {

using Item = EShopEndWaveItemType;

// The price after `purchases` buys of an item with base price `base`.
int GrowingPrice(Item item, int base, int purchases) {
  long long price = base;
  // A base of 0 skips the loop, so a free item stays free, and a price that has reached INT_MAX
  // stops growing.
  for (int i = 0; i < purchases && base > 0 && price < INT_MAX; ++i) {
    engine::Log::Debug("{} before {}", engine::EnumName(item), price);
    // The step doubles after every five purchases. With base 100 the first five add 100 each,
    // giving 600, and the sixth adds 200, giving 800.
    const int doublings = i / 5;
    const long long add = doublings >= 32 ? LLONG_MAX : static_cast<long long>(base) << doublings;
    // Comparing with the room left below INT_MAX, instead of adding first, keeps the sum from
    // overflowing.
    price = add >= INT_MAX - price ? INT_MAX : price + add;
    engine::Log::Debug("{} After {}", engine::EnumName(item), price);
  }
  return static_cast<int>(price);
}

// Lists of one price or none pass all three tests, so a single price of 0 is accepted here. The
// tests are independent, and one bad list can get several reports.
void CheckPrices(engine::JsonReader& r, const ShopEndWaveItemConfig& c) {
  const auto& prices = c.itemCost;
  if (prices.size() >= 2 && !ShopEndWaveItemConfig::LimitedByPriceList(c.itemType))
    r.ExpectedAt("itemCost",
                 "one base price (a price per purchase is only for the items limited by their list: "
                 "Unlock_Barrier, Unlock_Tower_Slot, Unlock_Trap, Move_Speed_Upgrade)");
  if (prices.size() >= 2 && std::ranges::any_of(prices, [](int p) { return p <= 0; }))
    r.ExpectedAt("itemCost", "prices > 0, one per purchase");
  if (c.itemType == Item::Unlock_Tower_Slot && prices.size() > ShopEndWaveItemConfig::kTowerSlotCount)
    r.ExpectedAt("itemCost",
                 fmt::format("at most {} prices, one per tower slot", ShopEndWaveItemConfig::kTowerSlotCount));
}

// The rules switch on the entry's itemType, not on its map key, so a mismatch would price one item
// by another's rules. Each mismatch is reported, but only the first missing item is.
void CheckCatalogue(engine::JsonReader& r, const std::map<Item, ShopEndWaveItemConfig>& entries) {
  for (const auto& [item, config] : entries)
    if (config.itemType != item)
      r.ExpectedAt(engine::EnumName(item), fmt::format("itemType {} as its key says (found {})", engine::EnumName(item),
                                                       engine::EnumName(config.itemType)));
  for (Item item : engine::EnumValues<Item>())
    if (item != Item::No_Ads && !entries.contains(item)) {
      r.Expected(fmt::format("an entry for every item but No_Ads ({} is missing)", engine::EnumName(item)));
      return;
    }
}

}  // namespace

bool ShopEndWaveItemConfig::LimitedByPriceList(EShopEndWaveItemType item) {
  return item == Item::Unlock_Barrier || item == Item::Unlock_Tower_Slot || item == Item::Unlock_Trap ||
         item == Item::Move_Speed_Upgrade;
}

int ShopEndWaveItemConfig::PurchaseLimit(int weaponRanks, int weaponPickups) const {
  if (itemType == Item::Gun_Upgrade) return Constant::MAX_HAND_ACTIVE * weaponRanks - weaponPickups;
  if (LimitedByPriceList(itemType)) return static_cast<int>(itemCost.size());
  return 0;
}

int ShopEndWaveItemConfig::GetMaxBuy(const ShopRunState& run) const {
  return PurchaseLimit(Constant::MAX_WEAPON_RANK(), run.Picked(EItemInGame::Weapon));
}

bool ShopEndWaveItemConfig::CanShow(const ShopRunState& run) const {
  // Starting from the item itself stands for "no prerequisite", which the test after the switch
  // relies on.
  Item prerequisite = itemType;
  switch (itemType) {
    case Item::Upgrade_Barrier:
    case Item::Repair_Barrier:
      prerequisite = Item::Unlock_Barrier;
      break;
    case Item::Random_Tower:
      prerequisite = Item::Unlock_Tower_Slot;
      break;
    case Item::Upgrade_Trap:
      prerequisite = Item::Unlock_Trap;
      break;
    default:
      break;
  }
  if (prerequisite != itemType && run.Bought(prerequisite) < 1) return false;

  // Bought and picked up ranks use up the same total: if that is 10, then 6 bought and 4 picked up
  // hide the card.
  if (itemType == Item::Gun_Upgrade)
    return run.Bought(itemType) + run.Picked(EItemInGame::Weapon) <
           Constant::MAX_HAND_ACTIVE * Constant::MAX_WEAPON_RANK();
  if (LimitedByPriceList(itemType)) return run.Bought(itemType) < GetMaxBuy(run);
  return true;
}

bool ShopEndWaveItemConfig::CanBuy(const ShopRunState& run) const {
  switch (itemType) {
    case Item::Recover_Hp:
      return run.playerCurrentHp < run.playerMaxHp;
    case Item::Repair_Capital:
      return run.capital.currentHp < run.capital.maxHp;
    case Item::Repair_Barrier:
      // CanBuy does not consult CanShow, so the barrier's unlock is tested again here. One damaged
      // barrier is enough.
      return run.Bought(Item::Unlock_Barrier) >= 1 &&
             std::ranges::any_of(run.barriers, [](const BuildingHp& b) { return b.currentHp < b.maxHp; });
    default:
      return true;
  }
}

int DataShopEndWave::GetItemCost(EShopEndWaveItemType itemType, const ShopRunState& run) const {
  // Derived prices call back into this method: Recover_Hp asks for Repair_Capital, which halves
  // Capital_Upgrade. With Capital_Upgrade at 75 both cost 37, as the division drops the fraction.
  // They follow the purchases of the upgrade, not of the repair.
  switch (itemType) {
    case Item::Recover_Hp:
      return GetItemCost(Item::Repair_Capital, run);
    case Item::Repair_Capital:
      return GetItemCost(Item::Capital_Upgrade, run) / 2;
    case Item::Repair_Barrier:
      return GetItemCost(Item::Upgrade_Barrier, run) / 2;
    default:
      break;
  }
  auto it = dicConfig.find(itemType);
  if (it == dicConfig.end()) return 0;  // No_Ads has no coin price
  const ShopEndWaveItemConfig& config = it->second;
  // A negative count is raised to 0, since `bought` is used as an index below.
  const int bought = std::max(0, run.Bought(itemType));
  const int limit = config.GetMaxBuy(run);
  if (limit != 0 && bought >= limit) return 0;  // sold out

  const std::vector<int>& prices = config.itemCost;
  if (prices.empty()) return 0;
  // A list-limited item with one price is sold out after one purchase, so it gets here only with
  // `bought` at 0 and pays the plain base price.
  if (prices.size() == 1) return GrowingPrice(itemType, prices[0], bought);
  // Only the list-limited items hold such lists (loader), so `bought` is below the length here.
  return bought < static_cast<int>(prices.size()) ? prices[bought] : 0;
}

const std::string& DataShopEndWave::GetItemName(EShopEndWaveItemType itemType) const {
  // Static, so the returned reference stays valid after the call.
  static const std::string kNone;
  auto it = dicConfig.find(itemType);
  return it == dicConfig.end() ? kNone : it->second.itemName;
}

// Found by the reader through argument-dependent lookup, hence outside the anonymous namespace.
void ReadJson(engine::JsonReader& r, ShopEndWaveItemConfig& c) {
  if (r.Required("itemName", c.itemName) && c.itemName.empty()) r.ExpectedAt("itemName", "a name, not empty");
  // CheckPrices depends on the type. If it could not be read, itemType may still be the default
  // Recover_Hp, and a proper list of several prices would be refused for the wrong reason.
  const bool typeRead = r.Required("itemType", c.itemType);
  if (r.Field("itemCost", c.itemCost, range::Coins()) && typeRead) CheckPrices(r, c);
}

void ReadJson(engine::JsonReader& r, DataShopEndWave& table) {
  auto catalogue = Checked(table.dicConfig, CheckCatalogue);
  r.Required("dicConfig", catalogue);
  r.Field("recoverHpShare", table.recoverHpShare, engine::AboveUpTo(0, 1));
}

}  // namespace gorvo
