#pragma once

// The part of the current run that the shop rules read. The shop rules take this view rather
// than the run record itself so they can be checked without a run: the run controller fills it
// from its IngameData (purchase and pickup maps by reference, hit points copied) each time the
// shop recomputes its cards, and tests fill it by hand. It must not outlive the maps it names.

#include <map>
#include <vector>

#include "core/common/EItemInGame.h"
#include "core/common/EShopEndWaveItemType.h"

namespace gorvo {

struct BuildingHp {
  float currentHp = 0.0f;
  float maxHp = 0.0f;
};

struct ShopRunState {
  const std::map<EShopEndWaveItemType, int>& dicShopItemBought;  // IngameData.dicShopItemBought
  const std::map<EItemInGame, int>& dicFieldItem;                // IngameData.dicFieldItem
  float playerCurrentHp = 0.0f;
  float playerMaxHp = 0.0f;
  BuildingHp capital;                // IngameData.capitalConfig
  std::vector<BuildingHp> barriers;  // IngameData.barrierConfigs, in unlock order

  // The counts, 0 for a member the map does not hold.
  int Bought(EShopEndWaveItemType item) const {
    auto it = dicShopItemBought.find(item);
    return it == dicShopItemBought.end() ? 0 : it->second;
  }
  int Picked(EItemInGame item) const {
    auto it = dicFieldItem.find(item);
    return it == dicFieldItem.end() ? 0 : it->second;
  }
};

}  // namespace gorvo
