#pragma once

#include "player/weapons/MeleWeapon.h"

namespace gorvo {

// A needle whose every hit also slows the enemy by EffectHit percent.
class Acupuncture : public MeleWeapon {
 public:
  void OnHit(Enemy* e) override;
};

}  // namespace gorvo
