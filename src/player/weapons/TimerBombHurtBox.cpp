/*
 * Passes each blade touch to the weapon's OnHit while that weapon exists.
 */
#include "player/weapons/TimerBombHurtBox.h"

#include "player/weapons/MeleWeapon.h"

namespace gorvo {

void TimerBombHurtBox::HitEnemy(Enemy& enemy) {
  if (MeleWeapon* weapon = parentWeapon.Get()) weapon->OnHit(&enemy);
}

}  // namespace gorvo
