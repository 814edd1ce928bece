#pragma once

#include "combat/DamageContract.h"
#include "engine/events/Event.h"
#include "engine/scene/Object.h"

namespace gorvo::engine {
class GameObject;
class Transform;
}  // namespace gorvo::engine

namespace gorvo {

// The authored stats of an enemy kind that the game flow reads on a death; the enemy unit
// fills in the rest of its stats and behaviour.
struct EnemyStats {
  int CoinDrop = 0;      // coins scattered on death
  float ExpDrop = 0.0f;  // upgrade-drop chance factor, in percent before the day's rate
};

// One damage call as the enemy received it.
struct EnemyHit {
  float value = 0.0f;  // final: every multiplier and the critical doubling already applied
  float pushBackForce = 0.0f;
  engine::Ref<engine::GameObject> target;  // the push source's object; null when none
  bool shock = false;
  bool crit = false;  // only picks the style of the floating number
};

// A pooled enemy; its pooling key is its kind.
class Enemy : public EnemyTarget {
 public:
  EnemyStats enemyStats;
  DayMultipliers day;                // the day this life was started on
  engine::Event<> OnTakeDamage;      // raised after every damage taken
  engine::Event<Enemy*> OnEnemyDie;  // raised once a life, at its death

  // The per-frame step; the spawner calls it for every enemy on the field, in spawn order.
  virtual void OnUpdate(float) {}
  // Leaves the field without dying: off the spawner's list, back to the pool.
  void Despawn() override;
  // A dead enemy ignores damage. Until the enemy unit keeps hit points a hit is recorded, then
  // OnTakeDamage is raised.
  void TakeDamage(float value, float pushBackForce, engine::Transform* target, bool shock, bool crit) override;
  // Ends the life once: not alive, OnEnemyDie raised and Constant::ENEMY_DIED announced.
  void Die();

  int hitsTaken() const { return hitsTaken_; }
  const EnemyHit& lastHit() const { return lastHit_; }

 private:
  EnemyHit lastHit_;
  int hitsTaken_ = 0;
};

}  // namespace gorvo
