#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "combat/DamageContract.h"
#include "core/common/StaticInstance.h"
#include "data/DataSpawn.h"
#include "engine/base/Vector.h"
#include "engine/scene/Object.h"
#include "engine/time/TimerScheduler.h"
#include "presentation/BattlefieldLayout.h"

namespace gorvo::engine {
class GameObject;
struct Prefab;
}  // namespace gorvo::engine

namespace gorvo {

class Enemy;
struct DayPlan;

// Runs a day's enemies: takes the day's spawn sets from its plan, predicts the day's enemy count
// (and from it the coin value and the upgrade-drop rate), releases packs at even intervals so
// the last one comes a second before the day's time is up (a boss with the plan's boss pack),
// drives every enemy on the field each frame in spawn order, and announces
// Constant::DAY_CLEARED once a finished day is clear during play. Enemy kinds are found by name
// in the PrefabRegistry; every enemy starts its life with the day's multipliers.
class EnemySpawner : public StaticInstance<EnemySpawner, EnemyRegistry> {
 public:
  // Where day enemies appear: the battlefield layout's box, in world units.
  LayoutBox spawnBox{{0.0f, 0.0f}, {1.0f, 1.0f}};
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
  // The day-clear check, then every enemy's OnUpdate(dt) in spawn order. Enemies that leave the
  // field during the pass are skipped from then on; those that join it wait for the next frame.
  void OnUpdate(float dt);
  // One pack of a random set of the day; on a boss day the boss pack brings the boss too.
  void WaveSpawnPack();
  // `packNumb` enemies of `kind`, each at its own random point of spawnBox.
  void SpawnPackEnemy(std::string_view kind, int packNumb);
  // `packNumb` enemies of `kind` scattered around `pos` (wider for larger packs), kept on the map.
  void SpawnPackEnemy(std::string_view kind, engine::Vec3 pos, int packNumb);
  // One enemy of `kind` at `pos`; null when the kind has no template or nothing spawned.
  Enemy* SpawnEnemy(std::string_view kind, engine::Vec3 pos);
  // A random boss of the spawn table at the map's random item position.
  Enemy* SpawnBoss();
  engine::Vec3 GetSpawnPos();
  void EndWave();
  // Stops spawning and takes every enemy off the field without a death: no kill, no drop.
  void EndGame();
  void ClearEnemy();
  // Every enemy on the field at the call takes `value` once.
  void DealDamageToAllEnemy(float value);
  // Registers the enemy's scene object unless it is already known.
  void AddEnemyDic(Enemy* e);
  // The enemy registered for `o`, or null.
  Enemy* GetEnemy(const engine::GameObject* o) const;

  // ---- EnemyRegistry
  void AddSpawned(EnemyTarget& enemy) override;
  void RemoveActive(EnemyTarget& enemy) override;
  EnemyTarget* FindEnemy(const engine::GameObject* o) const override;

 protected:
  void Awake() override;
  void OnDisable() override { spawnDispose.Dispose(); }

 private:
  Enemy* Place(const engine::Prefab& prefab, engine::Vec3 pos);
  // The enemies on the field now, copied into `into` (kept between calls: no allocation once grown).
  void Snapshot(std::vector<Enemy*>& into) const;

  DayMultipliers day_;
  int bossPack_ = 0;
  int packsReleased_ = 0;
  std::vector<Enemy*> updating_;
  std::uint64_t removals_ = 0;  // enemies taken off the field so far
};

}  // namespace gorvo
