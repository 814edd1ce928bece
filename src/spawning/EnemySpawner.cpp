#include "spawning/EnemySpawner.h"

#include <cmath>

#include "core/common/Constant.h"
#include "core/common/GameFlow.h"
#include "data/DayPlan.h"
#include "enemies/Enemy.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace gorvo {
namespace {

std::uint64_t ObjectKey(const engine::GameObject& o) {
  const engine::Handle h = o.handle();
  return (static_cast<std::uint64_t>(h.index) << 32) | h.generation;
}

}  // namespace

void EnemySpawner::Awake() {
  StaticInstance<EnemySpawner, EnemyRegistry>::Awake();
  spawnDispose.Bind(scene().timers());
}

void EnemySpawner::StartWave(const DayPlan& plan) {
  endWave = false;
  listActiveEnemy.clear();
  dicE.clear();
  packsReleased_ = 0;
  GetWaveSet(plan);
  spawnDispose.Dispose();
  const int packs = plan.config.maxEnemyPack;
  if (packs <= 0) return;
  // The last pack comes one second before the day's time is up; the first after one interval.
  const double interval = static_cast<double>(plan.config.waveTime - 1) / static_cast<double>(packs);
  if (interval > 0.0) spawnDispose.Every(interval, [this] { WaveSpawnPack(); });
}

void EnemySpawner::GetWaveSet(const DayPlan& plan) {
  currentWaveSets = plan.spawnSets;

  float packTotal = 0.0f;
  for (const EnemySpawnSet& set : currentWaveSets) packTotal += static_cast<float>(set.packNumb);
  const float meanPack = currentWaveSets.empty() ? 0.0f : packTotal / static_cast<float>(currentWaveSets.size());
  predicEnemyNumb = meanPack * static_cast<float>(plan.config.maxEnemyPack);
  if (predicEnemyNumb <= 0.0f) {
    predicCoinValue = 0;
    predictRateDrop = 0.0f;
    return;
  }
  predicCoinValue =
      static_cast<int>(std::ceil(plan.lootUpgrade * static_cast<float>(plan.config.coinWin) / predicEnemyNumb));
  predictRateDrop = plan.upgradeDropWeight / predicEnemyNumb;
}

void EnemySpawner::OnUpdate(float) {
  // The end-of-day sequence that hears it leaves Gameplay at once, so a day clears once.
  if (endWave && listActiveEnemy.empty() && CurrentGameState() == GameState::Gameplay)
    scene().events().Emit(Constant::DAY_CLEARED);
}

void EnemySpawner::WaveSpawnPack() {
  if (currentWaveSets.empty()) return;
  // Drawn now so the seeded sequence stays the same once enemies take the field.
  scene().random().Range(0, static_cast<int>(currentWaveSets.size()));
  ++packsReleased_;
}

void EnemySpawner::EndWave() {
  spawnDispose.Dispose();
  endWave = true;
}

void EnemySpawner::EndGame() {
  spawnDispose.Dispose();
  endWave = true;
  ClearEnemy();
}

void EnemySpawner::ClearEnemy() { listActiveEnemy.clear(); }

void EnemySpawner::AddEnemyDic(Enemy* e) {
  if (e) dicE.try_emplace(ObjectKey(*e->gameObject()), e);
}

void EnemySpawner::AddSpawned(EnemyTarget& enemy) {
  auto* e = dynamic_cast<Enemy*>(&enemy);
  if (!e) {
    engine::Log::Error("EnemySpawner: '{}' is not an Enemy; not listed", enemy.poolingKey);
    return;
  }
  listActiveEnemy.push_back(e);
  AddEnemyDic(e);
}

void EnemySpawner::RemoveActive(EnemyTarget& enemy) { std::erase(listActiveEnemy, &enemy); }

EnemyTarget* EnemySpawner::FindEnemy(const engine::GameObject* o) const { return GetEnemy(o); }

Enemy* EnemySpawner::GetEnemy(const engine::GameObject* o) const {
  if (!o) return nullptr;
  const auto it = dicE.find(ObjectKey(*o));
  return it == dicE.end() ? nullptr : it->second.Get();
}

}  // namespace gorvo
