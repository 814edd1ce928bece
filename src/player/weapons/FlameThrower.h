#pragma once

#include "player/weapons/GunWeapon.h"

namespace gorvo {

// A gun of flames: every hit also sets the enemy alight for the weapon's damage a second.
class FlameThrower : public GunWeapon {
 public:
  void OnHit(Enemy* e) override;
};

}  // namespace gorvo
