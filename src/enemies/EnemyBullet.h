#pragma once

#include "combat/DamageContract.h"
#include "combat/pooling/PoolingObject.h"
#include "engine/base/Vector.h"
#include "engine/scene/Prefab.h"

namespace gorvo::engine {
struct AudioClip;
class Collider2D;
}  // namespace gorvo::engine

namespace gorvo {

class Enemy;

// A pooled enemy projectile flying straight to twice its shooter's attack range. Whatever its
// trigger meets (the physics layers decide what can) ends it unless it pierces; a StrikeTarget
// (the player's character, a building) takes its damage at the point nearest to it.
class EnemyBullet : public PoolingObject, public ClearableBullet {
 public:
  engine::Prefab hitFx;  // may be empty
  const engine::AudioClip* hitSfx = nullptr;
  float fxScale = 1.0f;
  bool piecring = false;  // piercing: survives hits and obstacles
  bool isRotate = false;
  bool stay = false;         // does not travel: lives until it hits something or is cleared
  float rotateSpeed = 0.0f;  // degrees per second
  float bulletSpeed = 0.0f;
  float bulletDamage = 0.0f;
  Enemy* Owner = nullptr;  // read only while the bullet starts
  engine::Vec2 dir;

  // Right after the bullet is taken from its pool: the numbers, then the flight.
  virtual void InitBullet(float damage, float bulletSpeed, Enemy* owner, engine::Vec2 dir);
  virtual void ShotBullet();
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  virtual void Hit();
  virtual void PlayFx();
  virtual void OnMaxDistance();
  // Ends as if it had struck an obstacle: back to the pool unless piercing.
  void ImpactObstacle() override;

 protected:
  // Turns `target` at rotateSpeed for as long as the bullet lives.
  void Spin(engine::GameObject& target);
  // Flies to `distance` along dir, then OnMaxDistance.
  void FlyTo(float distance);
};

}  // namespace gorvo
