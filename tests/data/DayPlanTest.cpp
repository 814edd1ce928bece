/*
 * Builds small wave and spawn tables in memory and checks the plan MakeDayPlan draws from them:
 * authored days, days past the table's end, and days with a boss. Tests make their own tables, so
 * a rule changed in one does not reach the next, and pass in a seeded generator, so that endless
 * draws can be repeated. Two further tests call the boss rule and the upgrade-drop limit directly,
 * without a plan.
 */
#include "data/DayPlan.h"

#include <gtest/gtest.h>

#include "engine/base/Random.h"

namespace gorvo {
namespace {

// Three authored days, the second presenting a new kind; a two-entry endless pool.
struct Tables {
  DataWave waves;
  DataSpawn spawns;

  Tables() {
    for (int d = 1; d <= 3; ++d)
      waves.dicWaveConfig[d] = WaveConfig{.wave = d, .waveTime = 40, .coinWin = 10 * d, .maxEnemyPack = 5};
    waves.introduceEnemyExtraSeconds = 9;
    waves.upgradeDropRateBase = 100;
    waves.upgradeDropRatePerDay = 5;
    spawns.lstWaveSpawnSet = {{{{false, "Walker", 2}}, ""},
                              {{{false, "Walker", 2}, {false, "Runner", 1}}, "Runner"},
                              {{{false, "Brute", 1}}, ""}};
    spawns.lstEndlessSpawnSet = {{false, "Walker", 4}, {false, "Brute", 2}};
  }
};

TEST(DayPlan, AuthoredDaysTakeTheirSetsAndADayPresentingAKindRunsLonger) {
  Tables t;
  engine::Random random(3);
  const DayPlan plain = MakeDayPlan(t.waves, t.spawns, 1, 1.2f, random);
  EXPECT_EQ(plain.day, 1);
  EXPECT_EQ(plain.extraSeconds, 0);
  EXPECT_EQ(plain.config.waveTime, 40);
  EXPECT_EQ(plain.spawnSets.size(), 1u);
  EXPECT_FLOAT_EQ(plain.lootUpgrade, 1.2f);
  EXPECT_FLOAT_EQ(plain.upgradeDropWeight, 105.0f);

  // The extra time shows up twice: by itself in extraSeconds, and already added to the plan's
  // waveTime, 40 + 9 = 49. Adding extraSeconds to the plan's waveTime again would count it double.
  const DayPlan presenting = MakeDayPlan(t.waves, t.spawns, 2, 1.0f, random);
  EXPECT_EQ(presenting.extraSeconds, 9) << "from the day table, not the code";
  EXPECT_EQ(presenting.config.waveTime, 49);
  EXPECT_EQ(presenting.spawnSets.size(), 2u);
  EXPECT_EQ(t.waves.GetWaveConfig(2).waveTime, 40) << "the table keeps its own copy";
}

TEST(DayPlan, DaysBeyondTheTableDrawTheirSetsFromTheEndlessPoolWithTheSeed) {
  Tables t;
  // Two generators with one seed, because a shared one would have moved on after the first plan
  // and could draw other sets.
  engine::Random a(5), b(5);
  const DayPlan first = MakeDayPlan(t.waves, t.spawns, 4, 1.0f, a);
  const DayPlan again = MakeDayPlan(t.waves, t.spawns, 4, 1.0f, b);
  // Asserted before the loop, which would compare nothing if the plan held no sets.
  ASSERT_EQ(first.spawnSets.size(), static_cast<size_t>(DataSpawn::kEndlessSetCount));
  for (size_t i = 0; i < first.spawnSets.size(); ++i) EXPECT_EQ(first.spawnSets[i].enemy, again.spawnSets[i].enemy);
  EXPECT_EQ(first.extraSeconds, 0);
  EXPECT_EQ(first.config, t.waves.GetWaveConfig(4)) << "the extended day";
}

TEST(DayPlan, EveryNthDayABossComesWithThePackItsShareNames) {
  Tables t;
  t.spawns.bossDay = {.everyDays = 2, .packShare = 0.5f};
  engine::Random random(1);
  EXPECT_EQ(MakeDayPlan(t.waves, t.spawns, 1, 1.0f, random).bossPack, 0);
  EXPECT_EQ(MakeDayPlan(t.waves, t.spawns, 2, 1.0f, random).bossPack, 3) << "half of 5 packs, rounded up";
  EXPECT_EQ(MakeDayPlan(t.waves, t.spawns, 3, 1.0f, random).bossPack, 0);
  // Day 6 is past the three authored days but a multiple of 2. The integer form (n + 1) / 2 is
  // half rounded up, so 5 packs give 3.
  const DayPlan endless = MakeDayPlan(t.waves, t.spawns, 6, 1.0f, random);
  EXPECT_EQ(endless.bossPack, (endless.config.maxEnemyPack + 1) / 2) << "the days beyond the table follow the rule";

  t.spawns.bossDay.everyDays = 0;
  EXPECT_EQ(MakeDayPlan(t.waves, t.spawns, 2, 1.0f, random).bossPack, 0) << "0: never";
}

TEST(BossDayRule, TheBossPackIsAlwaysOneOfTheDaysPacks) {
  struct Case {
    float share;
    int packs;
    int pack;
  };
  // The share is rounded up to a whole pack: 0.5 of 5 is 2.5 and gives 3, and 0.01 of 17 is 0.17
  // and still gives 1. A full share names the last pack, and a day with no packs gives 0.
  const Case cases[] = {{0.5f, 20, 10}, {0.5f, 5, 3}, {1.0f, 17, 17}, {0.01f, 17, 1}, {0.99f, 3, 3}, {0.5f, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ((BossDayRule{.everyDays = 5, .packShare = c.share}.BossPack(c.packs)), c.pack)
        << c.share << " of " << c.packs;
}

TEST(DataWave, UpgradeDropsAllowedGrowWithTheDayUpToTheCap) {
  DataWave waves;
  waves.maxUpgradeDropsPerDay = 3;
  waves.upgradeDropDaysPerExtra = 5;
  // One drop to start with, plus one for each full 5 days, capped at 3: day 4 gives 1, day 5 gives
  // 2, day 10 gives 3, and day 40 would reach 9 without the cap.
  const std::pair<int, int> cases[] = {{1, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}, {40, 3}};
  for (const auto& [day, allowed] : cases) EXPECT_EQ(waves.UpgradeDropsAllowed(day), allowed) << "day " << day;
}

}  // namespace
}  // namespace gorvo
