#pragma once

#include "player/weapons/WeaponBullet.h"

namespace gorvo {

// Bounces off each enemy it hits onto a new full flight, up to the weapon's EffectHit hits in
// all; piercing does not apply. A spinning one flies on along wherever its spin points.
class BouncingBullet : public WeaponBullet {
 public:
  int totalBounce = 0;  // hits left

  void InitBullet(RangeWeapon* weapon, bool crit) override;
  void Hit(Enemy* e) override;
};

}  // namespace gorvo
