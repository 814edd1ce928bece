#pragma once

#include "player/weapons/GunWeapon.h"

namespace gorvo {

// A shotgun: BulletNumb pellets at once, each off the aim by a whole angle in -30 ... 29
// degrees, one muzzle flash, then the recoil.
class ShortGun : public GunWeapon {
 public:
  static constexpr int kSpreadMin = -30;
  static constexpr int kSpreadMax = 29;

  void Shot() override;
};

}  // namespace gorvo
