#pragma once

#include "player/weapons/WeaponBullet.h"

namespace gorvo {

// Flies out its full distance, then back to where the player stands at that moment, hitting
// on the way back too: an enemy it passes twice is hit twice.
class BoomerangBullet : public WeaponBullet {
 public:
  void OnMaxDistance() override;
};

}  // namespace gorvo
