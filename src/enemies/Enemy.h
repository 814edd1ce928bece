#pragma once

#include "combat/PoolingObject.h"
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
class Enemy : public PoolingObject {
 public:
  EnemyStats enemyStats;
  bool flyingEnemy = false;      // authored: ground damage does not reach it
  bool isAlive = false;          // true from the start of a life until its death
  engine::Event<> OnTakeDamage;  // raised after every damage taken

  // Starts a new life, once the spawn helpers have placed and registered the enemy.
  virtual void Init() {}

  virtual bool IsAlive() const { return isAlive; }
  // The one entry of all damage; a dead enemy ignores it. Until the enemy unit keeps hit points
  // a hit is recorded, then OnTakeDamage is raised.
  virtual void TakeDamage(float value, float pushBackForce, engine::Transform* target, bool shock, bool crit);

  int hitsTaken() const { return hitsTaken_; }
  const EnemyHit& lastHit() const { return lastHit_; }

 private:
  EnemyHit lastHit_;
  int hitsTaken_ = 0;
};

}  // namespace gorvo
