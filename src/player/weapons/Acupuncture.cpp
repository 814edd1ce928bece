/*
 * Applies the usual melee hit first, then the slow.
 */
#include "player/weapons/Acupuncture.h"

#include "enemies/Enemy.h"

namespace gorvo {

void Acupuncture::OnHit(Enemy* e) {
  MeleWeapon::OnHit(e);
  if (e) e->AddSlowHit(static_cast<float>(EffectHit()));
}

}  // namespace gorvo
