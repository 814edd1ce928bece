#pragma once

#include <vector>

#include "data/DataSpawn.h"
#include "data/DataWave.h"

namespace gorvo::engine {
class Random;
}

namespace gorvo {

// One day's settings, built once when the day starts and handed to those who run it (the run
// controller, the spawner, the player, the buildings, the weather), so nobody pulls them from the
// managers on their own.
struct DayPlan {
  int day = 0;                           // from 1
  WaveConfig config;                     // this day's copy: waveTime includes extraSeconds
  int extraSeconds = 0;                  // for a day that presents a new enemy
  std::vector<EnemySpawnSet> spawnSets;  // each spawn event draws one of them
  float lootUpgrade = 1.0f;              // the profile's loot factor on coins and dog tags
  // Upgrade drop chances the day is tuned to give: upgradeDropRatePerDay x day + base.
  float upgradeDropWeight = 0.0f;
  int bossPack = 0;  // on a boss day, the pack (from 1) a boss comes with; 0 on other days
};

// The plan of day `day`: its authored or extended config, its spawn sets (beyond the authored
// days a fresh endless draw from `random`), the extra seconds of a day presenting an enemy and,
// on a boss day, the pack its boss comes with.
DayPlan MakeDayPlan(const DataWave& waves, const DataSpawn& spawns, int day, float lootUpgrade, engine::Random& random);

}  // namespace gorvo
