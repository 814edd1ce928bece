/*
 * Checks the wave table in two parts: the config of a day, and the random choice of drops and
 * chest rewards. ThirtyDays supplies the authored days, which come back unchanged, while later
 * days are computed from day 30. The draw tests set the weights on that table and collect what
 * many seeded draws give, once as a set of possible kinds and once draw by draw against a
 * hand-filled bag.
 */
#include "data/DataWave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>
#include <vector>

#include "engine/base/Random.h"
#include "util/WeightedRandomBag.h"

namespace gorvo {
namespace {

using Item = EItemInGame;

// 30 authored days; day 30 has coinWin 1000, hpMul 4, dmgMul 2, an authored dogTagDrop of 1
// (below the extension's 3) and 60 spawn events.
DataWave ThirtyDays() {
  DataWave table;
  for (int d = 1; d <= 30; ++d)
    table.dicWaveConfig[d] = WaveConfig{.wave = d,
                                        .waveTime = 40 + d,
                                        .coinWin = d == 30 ? 1000 : 10 * d,
                                        .hpMul = d == 30 ? 4.0f : 1.0f + 0.1f * d,
                                        .dmgMul = d == 30 ? 2.0f : 1.0f + 0.03f * d,
                                        .dogTagDrop = 1,
                                        .maxEnemyPack = 2 * d};
  // From this day on the full range of kinds can drop; the draw cases below use days 5 and 6 to
  // test both sides of it.
  table.waveDropUpgrade = 6;
  return table;
}

TEST(DataWave, AuthoredDaysAreCopiedAsAuthored) {
  DataWave table = ThirtyDays();
  for (int day : {1, 17, 30}) {
    SCOPED_TRACE(day);
    EXPECT_EQ(table.GetWaveConfig(day), table.dicWaveConfig.at(day));
  }
  // dogTagDrop 1 on day 30 stays 1: the extension's floor of 3 is not applied to authored days.
  EXPECT_EQ(table.GetWaveConfig(30).dogTagDrop, 1);
}

// Day 12 lasts 40 + 12 = 52 and day 31 takes over day 30's 70, whatever a caller did to an earlier
// result.
TEST(DataWave, ReturnsFreshCopies) {
  DataWave table = ThirtyDays();
  WaveConfig day = table.GetWaveConfig(12);
  day.waveTime += 7;
  WaveConfig extended = table.GetWaveConfig(31);
  extended.waveTime += 7;
  EXPECT_EQ(table.GetWaveConfig(12).waveTime, 52);
  EXPECT_EQ(table.GetWaveConfig(31).waveTime, 70);
}

// Growth counts k days past day 30, and the divisions are whole-number ones. Day 39 has k = 9:
// 1.1^9 x 1000 = 2357.9 is cut to 2357, the drop stays at 3 + 0 and the pack is 60 + 1 x 10 = 70.
// Day 45 has k = 15 and would reach 90, but the table's cap holds it at 75.
TEST(DataWave, DaysBeyondTheTableGrowFromTheLastAuthoredDay) {
  struct Case {
    int level;
    int coinWin;       // trunc(1.1^k x 1000)
    int dogTagDrop;    // 3 + k / 10
    int maxEnemyPack;  // min(60 + k / 5 x 10, cap)
    int cap;
  };
  for (const Case& c : {
           Case{31, 1100, 3, 60, 100}, Case{35, 1610, 3, 70, 100}, Case{39, 2357, 3, 70, 100},
           Case{40, 2593, 4, 80, 100}, Case{50, 6727, 5, 100, 100},
           Case{60, 17449, 6, 100, 100},  // capped at the default 100
           Case{45, 4177, 4, 75, 75},     // capped by the table's own cap
       }) {
    SCOPED_TRACE(c.level);
    DataWave table = ThirtyDays();
    table.maxEnemyPack = c.cap;
    const int k = c.level - 30;
    WaveConfig day = table.GetWaveConfig(c.level);
    EXPECT_EQ(day.wave, c.level);
    EXPECT_EQ(day.waveTime, 70);
    EXPECT_EQ(day.coinWin, c.coinWin);
    const double hp = 4.0 * std::pow(1.1, k);
    const double dmg = 2.0 * std::pow(1.05, k);
    // The tolerance scales with the value, because the multipliers are floats and grow to about 70
    // by day 60.
    EXPECT_NEAR(day.hpMul, hp, hp * 1e-5);
    EXPECT_NEAR(day.dmgMul, dmg, dmg * 1e-5);
    EXPECT_EQ(day.dogTagDrop, c.dogTagDrop);
    EXPECT_EQ(day.maxEnemyPack, c.maxEnemyPack);
  }
}

// Guards against being one day off: day 31 is k = 1, so hpMul is 4.4, not 4 or 4.84.
TEST(DataWave, FirstExtendedDayMultipliesOnce) {
  DataWave table = ThirtyDays();
  WaveConfig day = table.GetWaveConfig(31);
  EXPECT_FLOAT_EQ(day.hpMul, 4.0f * 1.1f);
  EXPECT_FLOAT_EQ(day.dmgMul, 2.0f * 1.05f);
  EXPECT_EQ(day.coinWin, 1100);
}

TEST(DataWave, TryGetConfigComputesTheDayOfWaveInput) {
  DataWave table = ThirtyDays();
  table.waveInput = 44;
  table.TryGetConfig();
  // Stops the test here if nothing was stored, since reading an empty optional is undefined.
  ASSERT_TRUE(table.testConfig.has_value());
  EXPECT_EQ(*table.testConfig, table.GetWaveConfig(44));
}

// Gives every kind an entry, so Weights(0) is a full map of zeros and differs from the empty map
// that another case uses.
std::map<Item, float> Weights(float each) {
  std::map<Item, float> weights;
  for (Item item : engine::EnumValues<Item>()) weights[item] = each;
  return weights;
}

// The kinds that come out of many draws of one rule.
struct DrawCase {
  const char* name;
  // Chooses the method under test: GetChestReward if true, otherwise GetDropType, which takes no
  // moveSpeedPicked.
  bool chest;
  bool canDropWeapon;
  int wave;
  int moveSpeedPicked;
  std::map<Item, float> weights;
  std::set<Item> expected;
};

class DataWaveDraw : public ::testing::TestWithParam<DrawCase> {};

// Comparing whole sets checks both directions: no excluded kind may appear, and each allowed one
// must turn up within the 2000 draws. The fixed seed makes the outcome repeatable.
TEST_P(DataWaveDraw, DrawsOnlyTheKindsLeft) {
  const DrawCase& c = GetParam();
  DataWave table = ThirtyDays();
  table.dicRateDrop = c.weights;
  engine::Random random(7);
  std::set<Item> seen;
  for (int i = 0; i < 2000; ++i)
    seen.insert(c.chest ? table.GetChestReward(random, c.canDropWeapon, c.wave, c.moveSpeedPicked)
                        : table.GetDropType(random, c.canDropWeapon, c.wave));
  EXPECT_EQ(seen, c.expected);
}

std::map<Item, float> OnlyWeight(Item item) {
  std::map<Item, float> weights = Weights(0.0f);
  weights[item] = 5.0f;
  return weights;
}

// Every kind but `excluded`.
std::set<Item> AllBut(std::initializer_list<Item> excluded) {
  std::set<Item> kinds;
  for (Item item : engine::EnumValues<Item>())
    if (std::find(excluded.begin(), excluded.end(), item) == excluded.end()) kinds.insert(item);
  return kinds;
}

// Filters come before weights. On day 3 RecoverHp is not yet allowed, so although it holds the
// only weight, what is left weighs nothing and the result is Coin. Chests never give RecoverHp or
// another chest, and stop giving MoveSpeedBoost once five have been picked up: 4 still allows it,
// 5 does not.
INSTANTIATE_TEST_SUITE_P(
    Rules, DataWaveDraw,
    ::testing::Values(
        DrawCase{"drop_early", false, true, 5, 0, Weights(1), {Item::Coin, Item::Weapon, Item::ChestInGame}},
        DrawCase{"drop_early_no_weapon", false, false, 5, 0, Weights(1), {Item::Coin, Item::ChestInGame}},
        DrawCase{"drop_from_waveDropUpgrade", false, true, 6, 0, Weights(1), AllBut({})},
        DrawCase{"drop_no_weapon", false, false, 9, 0, Weights(1), AllBut({Item::Weapon})},
        DrawCase{"drop_zero_weight_never_drawn", false, true, 9, 0, OnlyWeight(Item::HpBoost), {Item::HpBoost}},
        DrawCase{"drop_all_left_zero_gives_coin", false, true, 3, 0, OnlyWeight(Item::RecoverHp), {Item::Coin}},
        DrawCase{"drop_all_zero_gives_coin", false, true, 9, 0, Weights(0), {Item::Coin}},
        DrawCase{"drop_empty_map_gives_coin", false, true, 9, 0, {}, {Item::Coin}},
        DrawCase{"chest_early", true, true, 5, 0, Weights(1), {Item::Coin, Item::Weapon}},
        DrawCase{"chest_early_no_weapon", true, false, 5, 0, Weights(1), {Item::Coin}},
        DrawCase{"chest_late", true, true, 6, 4, Weights(1), AllBut({Item::RecoverHp, Item::ChestInGame})},
        DrawCase{"chest_after_five_speed_boosts", true, true, 6, 5, Weights(1),
                 AllBut({Item::RecoverHp, Item::ChestInGame, Item::MoveSpeedBoost})},
        DrawCase{"chest_late_no_weapon", true, false, 9, 0, Weights(1),
                 AllBut({Item::RecoverHp, Item::ChestInGame, Item::Weapon})},
        DrawCase{"chest_never_heals_or_chests", true, true, 9, 0, OnlyWeight(Item::ChestInGame), {Item::Coin}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(DataWave, DrawsInEnumerationOrderLikeABag) {
  // The same seed must give what a bag filled in enumeration order with the kinds left gives:
  // a different order would change every seeded run.
  DataWave table = ThirtyDays();
  // Uneven weights give each kind a stretch of its own length, so a changed order shows in the
  // results.
  table.dicRateDrop = {{Item::Coin, 3},        {Item::Weapon, 1},         {Item::RecoverHp, 2}, {Item::DmgBoost, 4},
                       {Item::ChestInGame, 1}, {Item::MoveSpeedBoost, 2}, {Item::HpBoost, 5}};
  Helper::WeightedRandomBag<Item> drops;
  for (const auto& [item, weight] : table.dicRateDrop)
    if (item != Item::Weapon) drops.AddEntry(item, weight);
  // Weapon is missing from both bags because the calls below pass false for it; RecoverHp and
  // ChestInGame are missing here because chests never hold them.
  Helper::WeightedRandomBag<Item> chests;
  for (Item item : {Item::Coin, Item::DmgBoost, Item::MoveSpeedBoost, Item::HpBoost})
    chests.AddEntry(item, table.dicRateDrop[item]);

  // Each pass takes one drop and then one chest from both generators. A draw that used up more
  // random numbers than the bag does would shift the results that follow.
  engine::Random a(99), b(99);
  for (int i = 0; i < 500; ++i) {
    ASSERT_EQ(table.GetDropType(a, false, 8), drops.GetRandom(b)) << i;
    ASSERT_EQ(table.GetChestReward(a, false, 8, 0), chests.GetRandom(b)) << i;
  }
}

}  // namespace
}  // namespace gorvo
