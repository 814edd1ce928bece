#pragma once

#include "defences/Tower.h"

namespace gorvo {

// Aims its head at the target and fires one bullet from every muzzle, each aimed from its own
// muzzle at the same enemy; the bullet's hit is the whole of the damage.
class GunTower : public Tower {
 public:
  void Shot() override;
};

}  // namespace gorvo
