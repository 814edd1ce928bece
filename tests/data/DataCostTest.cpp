/*
 * Checks the upgrade price at the edges of its five-level steps, for every upgrade type.
 */
#include "data/DataCost.h"

#include <gtest/gtest.h>

#include <climits>

namespace gorvo {
namespace {

TEST(DataCost, GlobalUpgradeLevelsGetDearerEveryFiveLevels) {
  // Level 9 costs 10 + 4*10 + 5*20 = 150, and a negative level costs the same as level 0.
  const DataCost table{.globalUpradeStartCost = 10};
  // Levels 1-4 add s each, 5-9 add 2s, 10-14 3s.
  const std::pair<int, int> cases[] = {{0, 10}, {1, 20}, {4, 50}, {5, 70}, {9, 150}, {10, 180}, {-3, 10}};
  for (EGlobalUpgrade type : engine::EnumValues<EGlobalUpgrade>())
    for (const auto& [level, price] : cases)
      EXPECT_EQ(table.GetGlobalUpgradeCost(type, level), price) << engine::EnumName(type) << " level " << level;
  // The sum would overflow here, so the price stops at INT_MAX.
  EXPECT_EQ(table.GetGlobalUpgradeCost(EGlobalUpgrade::Loot, INT_MAX), INT_MAX);
}

}  // namespace
}  // namespace gorvo
