#include "data/DataSpawn.h"

#include "data/TableReading.h"
#include "engine/base/Random.h"

namespace gorvo {
namespace {

bool CheckKindNames(engine::JsonReader& r, std::string_view key, const std::vector<std::string>& names) {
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
  for (int i = 0; i < kEndlessSetCount; ++i)
    sets.push_back(lstEndlessSpawnSet[random.Range(0, static_cast<int>(lstEndlessSpawnSet.size()))]);
  return sets;
}

// Found by the reader through argument-dependent lookup, hence outside the anonymous namespace.
void ReadJson(engine::JsonReader& r, EnemySpawnSet& s) {
  r.Field("spawnRandomly", s.spawnRandomly);
  if (r.Required("enemy", s.enemy) && s.enemy.empty()) r.ExpectedAt("enemy", "an enemy kind name, not empty");
  r.Required("packNumb", s.packNumb, engine::AtLeast(1));
}

void ReadJson(engine::JsonReader& r, WaveSpawnSet& s) {
  if (r.Required("lstSpawnSet", s.lstSpawnSet)) CheckNotEmpty(r, "lstSpawnSet", s.lstSpawnSet.empty());
  r.Field("introduceEnemy", s.introduceEnemy);
}

void ReadJson(engine::JsonReader& r, DataSpawn& table) {
  r.Required("lstWaveSpawnSet", table.lstWaveSpawnSet);
  if (r.Required("lstEndlessSpawnSet", table.lstEndlessSpawnSet))
    CheckNotEmpty(r, "lstEndlessSpawnSet", table.lstEndlessSpawnSet.empty());
  if (r.Required("lstBoss", table.lstBoss)) CheckKindNames(r, "lstBoss", table.lstBoss);
}

}  // namespace gorvo
