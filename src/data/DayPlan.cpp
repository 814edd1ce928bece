/*
 * Gathers one day's settings from the wave and spawn tables into a single value, adding the extra
 * seconds and boss pack that depend on the day.
 */
#include "data/DayPlan.h"

namespace gorvo {

DayPlan MakeDayPlan(const DataWave& waves, const DataSpawn& spawns, int day, float lootUpgrade,
                    engine::Random& random) {
  DayPlan plan;
  plan.day = day;
  plan.config = waves.GetWaveConfig(day);
  plan.lootUpgrade = lootUpgrade;
  plan.upgradeDropWeight = waves.upgradeDropRatePerDay * static_cast<float>(day) + waves.upgradeDropRateBase;
  const auto& days = spawns.lstWaveSpawnSet;
  // Day n sits at index n - 1: with 10 authored days, day 10 reads index 9 and day 11 takes an
  // endless draw.
  if (day >= 1 && day <= static_cast<int>(days.size())) {
    const WaveSpawnSet& authored = days[static_cast<size_t>(day - 1)];
    plan.spawnSets = authored.lstSpawnSet;
    if (!authored.introduceEnemy.empty()) plan.extraSeconds = waves.introduceEnemyExtraSeconds;
  } else {
    plan.spawnSets = spawns.GetEndlessSpawnSet(random);
  }
  plan.config.waveTime += plan.extraSeconds;
  if (spawns.bossDay.IsBossDay(day)) plan.bossPack = spawns.bossDay.BossPack(plan.config.maxEnemyPack);
  return plan;
}

}  // namespace gorvo
