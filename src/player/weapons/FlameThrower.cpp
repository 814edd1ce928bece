/*
 * Applies the usual gun hit first, then the burning.
 */
#include "player/weapons/FlameThrower.h"

#include "enemies/Enemy.h"

namespace gorvo {

void FlameThrower::OnHit(Enemy* e) {
  GunWeapon::OnHit(e);
  if (e) e->AddBurning(Damage());
}

}  // namespace gorvo
