/*
 * Counts down the hits left and starts a fresh flight after each one until they run out.
 */
#include "player/weapons/BouncingBullet.h"

#include "engine/scene/Scene.h"
#include "player/weapons/RangeWeapon.h"

namespace gorvo {

void BouncingBullet::InitBullet(RangeWeapon* weapon, bool crit) {
  totalBounce = weapon ? weapon->EffectHit() : 0;
  WeaponBullet::InitBullet(weapon, crit);
}

void BouncingBullet::Hit(Enemy* e) {
  scene().tweens().KillTarget(*gameObject());
  ReportHit(e);
  // An EffectHit of 3 gives two bounces, then the despawn; 0 also ends at the first hit.
  if (totalBounce <= 1) {
    Despawn();
  } else {
    if (!rotate) transform().SetRotationZ(static_cast<float>(scene().random().Range(0, 360)));
    ShotBullet();
  }
  totalBounce -= 1;
}

}  // namespace gorvo
