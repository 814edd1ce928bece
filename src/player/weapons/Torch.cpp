/*
 * Adds burning, at the weapon's Damage, after the usual melee hit.
 */
#include "player/weapons/Torch.h"

#include "enemies/Enemy.h"

namespace gorvo {

void Torch::OnHit(Enemy* e) {
  MeleWeapon::OnHit(e);
  if (e) e->AddBurning(Damage());
}

}  // namespace gorvo
