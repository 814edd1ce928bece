#pragma once

#include "player/weapons/RangeWeapon.h"

namespace gorvo {

// A wand: the aimed shot, and BulletNumb - 1 stray stars in directions drawn at random.
class FairyWand : public RangeWeapon {
 public:
  void Shot() override;
};

}  // namespace gorvo
