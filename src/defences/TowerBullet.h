#pragma once

#include "combat/Projectile.h"
#include "engine/scene/Object.h"

namespace gorvo {

class Enemy;
class Tower;

// A tower's bullet: it hands every enemy its trigger meets to the tower that fired it. The base
// flies straight for 1.5 x the tower's range and passes through `piercing` enemies before its
// last hit ends it.
class TowerBullet : public Projectile {
 public:
  engine::Ref<Tower> parentTower;

  // Takes the tower's bullet speed, 1.5 x its range and its piercing, and flies.
  virtual void InitBullet(Tower* tower);
  // The tower's hit rule, then the piercing: with piercing n the n + 1-th hit ends the flight.
  virtual void Hit(Enemy* e);

 protected:
  // The tower, its speed, 1.5 x its range and its piercing.
  void TakeFlightOf(Tower& tower);
  void Contact(EnemyTarget& enemy) override;
};

}  // namespace gorvo
