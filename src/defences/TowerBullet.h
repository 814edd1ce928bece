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
class Tower;

// A tower's bullet: it carries no damage of its own, flies, and hands every enemy its trigger
// meets to the tower that fired it. The base flies straight along its x axis for 1.5 x the
// tower's range and passes through `piercing` enemies before its last hit ends it.
class TowerBullet : public PoolingObject {
 public:
  engine::Ref<engine::TrailRenderer> trail;  // optional, cleared at each launch
  bool rotate = false;                       // spins while flying
  float rotateSpeed = 720.0f;                // degrees per second
  bool piercingAll = false;                  // hits never end the flight
  int piercingCount = 0;                     // hits left before the flight ends
  float bulletSpeed = 0.0f;                  // world units per second
  float maxDistance = 0.0f;                  // world units
  bool IsInitilize = false;                  // live: may hit
  engine::Ref<Tower> parentTower;
  engine::Prefab visualFx;  // optional, carried for the flight
  engine::Ref<AnimationEffect> currentFx;

  virtual float BulletSpeed() const { return bulletSpeed; }
  virtual float MaxDistance() const { return maxDistance; }
  // Takes the tower's bullet speed, 1.5 x its range and its piercing, and flies.
  virtual void InitBullet(Tower* tower);
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  // The tower's hit rule, then the piercing: with piercing n the n + 1-th hit ends the flight.
  virtual void Hit(Enemy* e);
  virtual void ShotBullet();
  virtual void OnMaxDistance();
  void Despawn() override;

 protected:
  // The tower, its speed, 1.5 x its range and its piercing.
  void TakeFlightOf(Tower& tower);
  // Live: the trail cleared, the visual effect attached, then ShotBullet.
  void GoLive();
};

}  // namespace gorvo
