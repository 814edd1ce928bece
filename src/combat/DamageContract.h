#pragma once

// The damage contract and the targets of the casts and searches, as the layers below the units
// see them. The units implement these (Enemy, Player, Building, ChestInGame) and the managers
// above publish themselves as the lookups, so combat needs none of their classes.

#include <limits>

#include "combat/pooling/PoolingObject.h"
#include "core/common/StaticInstance.h"
#include "engine/base/Vector.h"

namespace gorvo::engine {
class GameObject;
class Transform;
}  // namespace gorvo::engine

namespace gorvo {

// What the day does to the enemies it sends: their hit points and damage are the authored
// stats times these (and times their body size). The spawner builds it from the day's plan.
struct DayMultipliers {
  float hpMul = 1.0f;
  float dmgMul = 1.0f;
};

// An enemy as the player's side strikes it. Enemy derives from it.
class EnemyTarget : public PoolingObject {
 public:
  bool flyingEnemy = false;  // authored: ground damage does not reach it
  bool isAlive = false;      // true from the start of a life until its death

  // Starts a new life on the given day, once the spawn helpers have placed and registered the
  // enemy.
  virtual void Init(const DayMultipliers& /*day*/) {}
  virtual bool IsAlive() const { return isAlive; }
  // The one entry of all damage; a dead enemy ignores it.
  virtual void TakeDamage(float value, float pushBackForce, engine::Transform* target, bool shock, bool crit) = 0;
};

// What an enemy strike reaches: the player's character and the buildings. `hitPos` is the point
// of the struck collider nearest to the strike.
class StrikeTarget {
 public:
  virtual ~StrikeTarget() = default;
  virtual void TakeStrike(float damage, engine::Vec2 hitPos) = 0;
};

// A field object the player's casts break (a chest).
class BreakableTarget {
 public:
  virtual ~BreakableTarget() = default;
  virtual void Hit() = 0;
};

// An enemy projectile the bullet-clearing cast stops as if it struck an obstacle (EnemyBullet).
class ClearableBullet {
 public:
  virtual ~ClearableBullet() = default;
  virtual void ImpactObstacle() = 0;
};

// The active enemies of the day, by scene object. EnemySpawner publishes itself as this.
class EnemyRegistry : public StaticInstance<EnemyRegistry> {
 public:
  // Lists a freshly spawned enemy as active and registers its object (once).
  virtual void AddSpawned(EnemyTarget& enemy) = 0;
  // The enemy registered for a scene object (a collider's), or null.
  virtual EnemyTarget* FindEnemy(const engine::GameObject* o) const = 0;
  // An enemy leaving the field (dead or not) is no longer active; its object stays registered.
  virtual void RemoveActive(EnemyTarget& enemy) = 0;
};

// The player's character: where it stands, whether it lives (enemies stand still while it is
// dead), how near pickups start flying to it, and the two factors the defences share with its
// weapons. Player publishes itself as this.
class PlayerUnit : public StaticInstance<PlayerUnit> {
 public:
  float AbsorbRange = 1.5f;  // world units
  bool isAlive = false;
  float rangeRatio = 100.0f;      // configured ranges are hundredths of a world unit
  float GlobalDmgUpgrade = 1.0f;  // the permanent damage upgrade: 1 + 10 % a level
};

// The defended line ground and flying enemies walk to. BuildingManager publishes itself as this.
class DefenceLine : public StaticInstance<DefenceLine> {
 public:
  static constexpr float kNoLine = std::numeric_limits<float>::lowest();

  // The world y of the last bought barrier still standing, else the Capital's y + 1; kNoLine
  // without a Capital.
  virtual float HighestBarrierY() const = 0;
  // The Capital's world y; kNoLine without one.
  virtual float CapitalY() const = 0;
};

}  // namespace gorvo
