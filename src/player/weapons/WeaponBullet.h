#pragma once

#include "combat/pooling/PoolingObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"

namespace gorvo::engine {
class Collider2D;
class TrailRenderer;
}  // namespace gorvo::engine

namespace gorvo {

class AnimationEffect;
class Enemy;
class RangeWeapon;
class Weapon;

// A weapon's projectile: it carries no damage of its own, flies, and reports each enemy its
// trigger meets to the weapon that fired it. The base flies straight along its x axis for
// 1.5 x the weapon's range and passes through Piercing enemies before its last hit ends it.
class WeaponBullet : public PoolingObject {
 public:
  engine::Ref<engine::TrailRenderer> trail;  // optional, cleared at each launch
  bool rotate = false;                       // spins while flying
  float rotateSpeed = 720.0f;                // degrees per second
  bool piercingAll = false;                  // hits never end the flight
  int piercingCount = 0;                     // hits left before the flight ends
  float bulletSpeed = 0.0f;                  // world units per second
  float maxDistance = 0.0f;                  // world units
  bool IsInitilize = false;                  // live: may hit
  engine::Ref<RangeWeapon> parentWeapon;
  engine::Prefab visualFx;  // optional, carried for the flight
  engine::Ref<AnimationEffect> currentFx;

  virtual float BulletSpeed() const { return bulletSpeed; }
  virtual float MaxDistance() const { return maxDistance; }
  // Takes the weapon's speed, 1.5 x its range and its piercing, and flies. `crit` is not kept:
  // the weapon's values at the moment of a hit count.
  virtual void InitBullet(RangeWeapon* weapon, bool crit);
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  virtual void Hit(Enemy* e);
  virtual void ShotBullet();
  virtual void OnMaxDistance();
  void Despawn() override;

 protected:
  // Speed, 1.5 x the weapon's range and its piercing, for the projectiles of any weapon.
  void TakeFlightOf(const Weapon& weapon, float speed);
  // Live: the trail cleared, the visual effect attached, then ShotBullet.
  void GoLive();
  // Who learns of a hit: the weapon that fired (RangeWeapon::OnHit applies its damage).
  virtual void ReportHit(Enemy* e);
};

}  // namespace gorvo
