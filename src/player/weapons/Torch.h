#pragma once

#include "player/weapons/MeleWeapon.h"

namespace gorvo {

// A burning blade: every hit also sets the enemy alight for the weapon's damage a second.
class Torch : public MeleWeapon {
 public:
  void OnHit(Enemy* e) override;
};

}  // namespace gorvo
