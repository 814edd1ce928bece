#pragma once

// What each day spawns: the spawn sets of the authored days, the endless pool for the days
// beyond them and the bosses. Loaded from data/spawns.json (DataManager); constant during play.
// Enemies are named by their kind ("Walker"), a kind of the roster (data/enemies.json).

#include <string>
#include <string_view>
#include <vector>

#include "data/TableErrors.h"

namespace gorvo::engine {
class JsonReader;
class Random;
}  // namespace gorvo::engine

namespace gorvo {

struct EnemySpawnSet {
  bool spawnRandomly = false;  // authored, read by no rule
  std::string enemy;           // enemy kind, never empty
  int packNumb = 1;            // enemies one spawn event of this set releases, in [1, 100]
};

struct WaveSpawnSet {
  std::vector<EnemySpawnSet> lstSpawnSet;  // never empty: each spawn event draws one of them
  // Kind a day presents for the first time, or empty for none; one of the day's own sets
  // sends it. Such a day lasts 7 s longer.
  std::string introduceEnemy;
};

// Which days a boss joins, and when in the day it comes.
struct BossDayRule {
  int everyDays = 0;       // a boss joins every day that is a multiple of this; 0: never
  float packShare = 0.5f;  // it comes with the pack this share of the way through the day's packs, in (0, 1]

  bool IsBossDay(int day) const { return everyDays > 0 && day > 0 && day % everyDays == 0; }
  // The pack (from 1) a boss comes with on a day of `packs` packs: the share rounded up, at
  // least the first and at most the last.
  int BossPack(int packs) const;
};

struct DataSpawn {
  static constexpr std::string_view kFile = "data/spawns.json";  // under the assets folder

  static constexpr int kEndlessSetCount = 5;

  std::vector<WaveSpawnSet> lstWaveSpawnSet;      // entry d - 1 belongs to day d
  std::vector<EnemySpawnSet> lstEndlessSpawnSet;  // never empty (the loader refuses it)
  std::vector<std::string> lstBoss;               // enemy kinds, never empty: a boss day sends one
  BossDayRule bossDay;

  // The sets of a day beyond lstWaveSpawnSet: kEndlessSetCount entries drawn uniformly, with
  // repetition, from lstEndlessSpawnSet through the scene's seeded `random`.
  std::vector<EnemySpawnSet> GetEndlessSpawnSet(engine::Random& random) const;
};

void ReadJson(engine::JsonReader& r, DataSpawn& table);

// Every enemy kind the sets and the introduced enemies name, with its JSON pointer in
// data/spawns.json, for the check against the roster; the bosses apart, for the check against
// its bosses.
std::vector<NameUse> EnemyUses(const DataSpawn& table);
std::vector<NameUse> BossUses(const DataSpawn& table);

}  // namespace gorvo
