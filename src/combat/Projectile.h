#pragma once

#include "combat/pooling/PoolingObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"

namespace gorvo::engine {
class Collider2D;
class TrailRenderer;
}  // namespace gorvo::engine

namespace gorvo {

class EnemyTarget;

// A pooled projectile of the player's side, a weapon's or a tower's: it carries no damage of its
// own, flies by tween (straight along its x axis unless a class flies otherwise), carries an
// effect for its flight, and hands every enemy its trigger meets while live to Contact, where
// its class tells whoever fired it. Piercing counts the enemies it may still pass through.
class Projectile : public PoolingObject {
 public:
  engine::Ref<engine::TrailRenderer> trail;  // optional, cleared at each launch
  bool rotate = false;                       // spins while flying
  float rotateSpeed = 720.0f;                // degrees per second
  bool piercingAll = false;                  // hits never end the flight
  int piercingCount = 0;                     // hits left before the flight ends
  float bulletSpeed = 0.0f;                  // world units per second
  float maxDistance = 0.0f;                  // world units
  bool IsInitilize = false;                  // live: may hit
  engine::Prefab visualFx;                   // optional, carried for the flight
  engine::Ref<PoolingObject> currentFx;

  virtual float BulletSpeed() const { return bulletSpeed; }
  virtual float MaxDistance() const { return maxDistance; }
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  virtual void ShotBullet();
  virtual void OnMaxDistance();
  // Not live, the carried effect returned, then back to the pool.
  void Despawn() override;

 protected:
  // `speed`, 1.5 x `unitRange` of flight and `piercing`.
  void TakeFlight(float speed, float unitRange, int piercing);
  // Live: the trail cleared, the visual effect attached, then ShotBullet.
  void GoLive();
  // An enemy its trigger met while live.
  virtual void Contact(EnemyTarget& enemy) = 0;
  // After a hit: unless piercingAll, the hit with no piercing left ends the flight, so piercing
  // n touches at most n + 1 enemies.
  void CountHit();
};

}  // namespace gorvo
