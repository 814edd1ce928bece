#include "spawning/EnemySpawner.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/GamePlayManager.h"
#include "data/DataManager.h"
#include "enemies/Enemy.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"

namespace gorvo {
namespace {

std::uint64_t ObjectKey(const engine::GameObject& o) {
  const engine::Handle h = o.handle();
  return (static_cast<std::uint64_t>(h.index) << 32) | h.generation;
}

}  // namespace

void EnemySpawner::Awake() {
  StaticInstance::Awake();
  spawnDispose.Bind(scene().timers());
}

void EnemySpawner::StartWave() {
  endWave = false;
  listActiveEnemy.clear();
  dicE.clear();
  packsReleased_ = 0;
  GetWaveSet();
  spawnDispose.Dispose();
  const GameManager* game = GameManager::Instance();
  const GamePlayManager* run = GamePlayManager::Instance();
  const int packs = run ? run->WaveEnemyPack() : 0;
  if (!game || packs <= 0) return;
  // The last pack comes one second before the day's time is up; the first after one interval.
  const double interval = static_cast<double>(game->MaxMapTime() - 1) / static_cast<double>(packs);
  if (interval > 0.0) spawnDispose.Every(interval, [this] { WaveSpawnPack(); });
}

void EnemySpawner::GetWaveSet() {
  const DataManager* data = DataManager::Instance();
  const GamePlayManager* run = GamePlayManager::Instance();
  if (!data || !run) return;
  const int wave = run->CurrentWave();
  const auto& days = data->dataSpawn.lstWaveSpawnSet;
  if (wave > static_cast<int>(days.size()) || wave < 1)
    currentWaveSets = data->dataSpawn.GetEndlessSpawnSet(scene().random());
  else
    currentWaveSets = days[static_cast<size_t>(wave - 1)].lstSpawnSet;

  float packTotal = 0.0f;
  for (const EnemySpawnSet& set : currentWaveSets) packTotal += static_cast<float>(set.packNumb);
  const float meanPack = currentWaveSets.empty() ? 0.0f : packTotal / static_cast<float>(currentWaveSets.size());
  predicEnemyNumb = meanPack * static_cast<float>(run->WaveEnemyPack());
  if (predicEnemyNumb <= 0.0f) {
    predicCoinValue = 0;
    predictRateDrop = 0.0f;
    return;
  }
  const float loot = Player::Instance() ? Player::Instance()->GlobalLootUpgrade : 1.0f;
  predicCoinValue = static_cast<int>(std::ceil(loot * static_cast<float>(run->WaveCoin()) / predicEnemyNumb));
  predictRateDrop = (5.0f * static_cast<float>(wave) + 100.0f) / predicEnemyNumb;
}

void EnemySpawner::OnUpdate(float) {
  const GameManager* game = GameManager::Instance();
  if (endWave && listActiveEnemy.empty() && game && game->State == GameState::Gameplay) {
    // The sequence leaves Gameplay at once, so it starts once per day.
    GameManager::Instance()->EndWave();
  }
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

Enemy* EnemySpawner::GetEnemy(const engine::GameObject* o) const {
  if (!o) return nullptr;
  const auto it = dicE.find(ObjectKey(*o));
  return it == dicE.end() ? nullptr : it->second.Get();
}

}  // namespace gorvo
