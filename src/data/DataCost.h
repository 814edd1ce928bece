#pragma once

// Prices of the global upgrades bought with hero pieces on the home screen. Loaded from
// data/costs.json (DataManager); constant during play.

#include <string_view>

#include "core/common/EGlobalUpgrade.h"

namespace gorvo::engine {
class JsonReader;
}

namespace gorvo {

struct DataCost {
  static constexpr std::string_view kFile = "data/costs.json";  // under the assets folder

  int globalUpradeStartCost = 0;  // s: the price of level 1 of any global upgrade, in [1, 1000000]

  // Price of the next level when the profile holds `level` of `type`: s + sum for i = 1 ... level
  // of s x (i / 5 + 1), saturating at INT_MAX. Every upgrade type is priced alike; the type is
  // taken so the home screen asks for the upgrade it shows.
  int GetGlobalUpgradeCost(EGlobalUpgrade type, int level) const;
};

void ReadJson(engine::JsonReader& r, DataCost& table);

}  // namespace gorvo
