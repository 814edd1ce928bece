#pragma once

#include "defences/GunTower.h"

namespace gorvo {

// A gun tower whose flames set what they hit burning: five ticks of the hit's damage, one a
// second (a burn ends a slow).
class FlameTower : public GunTower {
 public:
  void CheckEffect(Enemy* e) override;
};

}  // namespace gorvo
