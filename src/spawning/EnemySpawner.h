#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "combat/DamageContract.h"
#include "core/common/StaticInstance.h"
#include "data/DataSpawn.h"
#include "engine/scene/Object.h"
#include "engine/time/TimerScheduler.h"

namespace gorvo::engine {
class GameObject;
}

namespace gorvo {

class Enemy;
struct DayPlan;

// Runs a day's enemies: takes the day's spawn sets from its plan, predicts the day's enemy count
// (and from it the coin value and the upgrade-drop rate), releases packs at even intervals so
// the last one comes a second before the day's time is up, and announces Constant::DAY_CLEARED
// once a finished day is clear during play. Putting enemies on the field comes with the enemy
// unit.
class EnemySpawner : public StaticInstance<EnemySpawner, EnemyRegistry> {
 public:
  std::vector<Enemy*> listActiveEnemy;
  // The enemies by their scene object (its handle as one number), for hits that know only a
  // collider. Rebuilt each day and not pruned on despawn: a pooled enemy keeps its object.
  std::map<std::uint64_t, engine::Ref<Enemy>> dicE;
  std::vector<EnemySpawnSet> currentWaveSets;
  float predicEnemyNumb = 0.0f;
  int predicCoinValue = 0;
  float predictRateDrop = 0.0f;
  engine::TimerGroup spawnDispose;
  bool endWave = false;

  int CurrentEnemy() const { return static_cast<int>(listActiveEnemy.size()); }
  int EnemyCoinValue() const { return predicCoinValue; }
  int packsReleased() const { return packsReleased_; }

  void StartWave(const DayPlan& plan);
  void GetWaveSet(const DayPlan& plan);
  void OnUpdate(float dt);
  void WaveSpawnPack();
  void EndWave();
  void EndGame();
  void ClearEnemy();
  // Registers the enemy's scene object unless it is already known.
  void AddEnemyDic(Enemy* e);
  // The enemy registered for `o`, or null.
  Enemy* GetEnemy(const engine::GameObject* o) const;

  // ---- EnemyRegistry
  void AddSpawned(EnemyTarget& enemy) override;
  EnemyTarget* FindEnemy(const engine::GameObject* o) const override;
  void RemoveActive(EnemyTarget& enemy) override;

 protected:
  void Awake() override;
  void OnDisable() override { spawnDispose.Dispose(); }

 private:
  int packsReleased_ = 0;
};

}  // namespace gorvo
