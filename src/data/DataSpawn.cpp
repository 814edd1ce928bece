/*
 * Reads and checks the spawn table, then serves it in three ways. GetEndlessSpawnSet draws sets
 * for days past the authored ones, BossPack places the boss within a day, and EnemyUses and
 * BossUses list the named kinds for the roster checks. The readers check each list as soon as it
 * is read, and a list that failed to read gets no further checks.
 */
#include "data/DataSpawn.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "data/TableReading.h"
#include "engine/base/Random.h"

namespace gorvo {
namespace {

// The first empty name ends the check, so a list with several gets one report. Entries count from
// 0, as in a JSON pointer.
bool CheckKindNames(engine::JsonReader& r, std::string_view key, const std::vector<std::string>& names) {
  if (names.empty()) return r.ExpectedAt(key, "at least one enemy kind");
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i].empty()) return r.ExpectedAt(key, fmt::format("enemy kind names, none empty (entry {} is)", i));
  return true;
}

bool CheckNotEmpty(engine::JsonReader& r, std::string_view key, bool empty) {
  return !empty || r.ExpectedAt(key, "at least one spawn set");
}

}  // namespace

std::vector<EnemySpawnSet> DataSpawn::GetEndlessSpawnSet(engine::Random& random) const {
  std::vector<EnemySpawnSet> sets;
  if (lstEndlessSpawnSet.empty()) return sets;  // a table that was never loaded
  sets.reserve(kEndlessSetCount);
  // Each pass makes one Range call on the shared generator, so changing the number of draws shifts
  // what later users of the same seed get. An empty pool draws nothing.
  for (int i = 0; i < kEndlessSetCount; ++i)
    sets.push_back(lstEndlessSpawnSet[random.Range(0, static_cast<int>(lstEndlessSpawnSet.size()))]);
  return sets;
}

int BossDayRule::BossPack(int packs) const {
  // This must come before the clamp, whose upper bound may not be below its lower bound of 1.
  if (packs <= 0) return 0;
  // With a share of 0.5, 7 packs give 3.5, rounded up to pack 4, and a single pack gives pack 1.
  return std::clamp(static_cast<int>(std::ceil(packShare * static_cast<float>(packs))), 1, packs);
}

// Found by the reader through argument-dependent lookup, hence outside the anonymous namespace.
void ReadJson(engine::JsonReader& r, EnemySpawnSet& s) {
  r.Field("spawnRandomly", s.spawnRandomly);
  if (r.Required("enemy", s.enemy) && s.enemy.empty()) r.ExpectedAt("enemy", "an enemy kind name, not empty");
  r.Required("packNumb", s.packNumb, engine::Between(1, range::kMaxPack));
}

void ReadJson(engine::JsonReader& r, WaveSpawnSet& s) {
  // The result is kept because introduceEnemy can only be compared with a list that was read.
  const bool setsRead = r.Required("lstSpawnSet", s.lstSpawnSet);
  if (setsRead) CheckNotEmpty(r, "lstSpawnSet", s.lstSpawnSet.empty());
  // A day that presents an enemy it never sends would only last longer.
  if (r.Field("introduceEnemy", s.introduceEnemy) && setsRead && !s.introduceEnemy.empty() &&
      std::ranges::none_of(s.lstSpawnSet, [&](const EnemySpawnSet& set) { return set.enemy == s.introduceEnemy; }))
    r.ExpectedAt("introduceEnemy",
                 fmt::format("an enemy kind this day's lstSpawnSet sends, not {}", Quoted(s.introduceEnemy)));
}

void ReadJson(engine::JsonReader& r, BossDayRule& rule) {
  r.Required("everyDays", rule.everyDays, engine::Between(0, range::kMaxDay));
  r.Required("packShare", rule.packShare, engine::AboveUpTo(0, 1));
}

void ReadJson(engine::JsonReader& r, DataSpawn& table) {
  // An empty day list is accepted, unlike an empty endless pool.
  r.Required("lstWaveSpawnSet", table.lstWaveSpawnSet);
  if (r.Required("lstEndlessSpawnSet", table.lstEndlessSpawnSet))
    CheckNotEmpty(r, "lstEndlessSpawnSet", table.lstEndlessSpawnSet.empty());
  // At least one boss is asked for even when everyDays is 0 and no boss day ever comes.
  if (r.Required("lstBoss", table.lstBoss)) CheckKindNames(r, "lstBoss", table.lstBoss);
  r.Required("bossDay", table.bossDay);
}

std::vector<NameUse> EnemyUses(const DataSpawn& table) {
  std::vector<NameUse> uses;
  auto addSets = [&uses](const std::string& list, const std::vector<EnemySpawnSet>& sets) {
    for (size_t i = 0; i < sets.size(); ++i)
      uses.push_back({JsonPointer(list, {std::to_string(i), "enemy"}), sets[i].enemy});
  };
  // Pointers use the index from 0, so day 1 appears as /lstWaveSpawnSet/0.
  for (size_t day = 0; day < table.lstWaveSpawnSet.size(); ++day) {
    const WaveSpawnSet& w = table.lstWaveSpawnSet[day];
    const std::string at = JsonPointer("", {"lstWaveSpawnSet", std::to_string(day)});
    addSets(at + "/lstSpawnSet", w.lstSpawnSet);
    // Empty means the day introduces nobody, so there is no name to check.
    if (!w.introduceEnemy.empty()) uses.push_back({at + "/introduceEnemy", w.introduceEnemy});
  }
  addSets("/lstEndlessSpawnSet", table.lstEndlessSpawnSet);
  return uses;
}

std::vector<NameUse> BossUses(const DataSpawn& table) {
  std::vector<NameUse> uses;
  for (size_t i = 0; i < table.lstBoss.size(); ++i)
    uses.push_back({JsonPointer("", {"lstBoss", std::to_string(i)}), table.lstBoss[i]});
  return uses;
}

}  // namespace gorvo
