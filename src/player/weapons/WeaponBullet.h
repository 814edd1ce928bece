#pragma once

#include "combat/Projectile.h"
#include "engine/scene/Object.h"

namespace gorvo {

class Enemy;
class RangeWeapon;
class Weapon;

// A weapon's projectile: it reports each enemy it meets to the weapon that fired it. The base
// flies straight for 1.5 x the weapon's range and passes through Piercing enemies before its
// last hit ends it.
class WeaponBullet : public Projectile {
 public:
  engine::Ref<RangeWeapon> parentWeapon;

  // Takes the weapon's speed, 1.5 x its range and its piercing, and flies. `crit` is not kept:
  // the weapon's values at the moment of a hit count.
  virtual void InitBullet(RangeWeapon* weapon, bool crit);
  virtual void Hit(Enemy* e);

 protected:
  // Speed, 1.5 x the weapon's range and its piercing, for the projectiles of any weapon.
  void TakeFlightOf(const Weapon& weapon, float speed);
  void Contact(EnemyTarget& enemy) override;
  // Who learns of a hit: the weapon that fired (RangeWeapon::OnHit applies its damage).
  virtual void ReportHit(Enemy* e);
};

}  // namespace gorvo
