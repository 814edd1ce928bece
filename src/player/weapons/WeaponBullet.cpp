/*
 * Carries a weapon's stats into a projectile's flight and its contacts back to the weapon. Contact
 * ignores targets that are not an Enemy; Hit reports the others to the weapon, if it still exists.
 */
#include "player/weapons/WeaponBullet.h"

#include "enemies/Enemy.h"
#include "player/weapons/RangeWeapon.h"

namespace gorvo {

void WeaponBullet::InitBullet(RangeWeapon* weapon, bool /*crit*/) {
  parentWeapon = weapon;
  if (weapon) TakeFlightOf(*weapon, weapon->bulletSpeed);
  GoLive();
}

void WeaponBullet::TakeFlightOf(const Weapon& weapon, float speed) {
  TakeFlight(speed, weapon.UnitRange(), weapon.Piercing());
}

void WeaponBullet::Contact(EnemyTarget& enemy) {
  if (auto* e = dynamic_cast<Enemy*>(&enemy)) Hit(e);
}

void WeaponBullet::Hit(Enemy* e) {
  // Reported before counting, since the last counted hit ends the projectile.
  ReportHit(e);
  CountHit();
}

void WeaponBullet::ReportHit(Enemy* e) {
  if (RangeWeapon* weapon = parentWeapon.Get()) weapon->OnHit(e);
}

}  // namespace gorvo
