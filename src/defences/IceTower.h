#pragma once

#include "defences/GunTower.h"

namespace gorvo {

// A gun tower whose shards slow what they hit by effectHit percent for five seconds (a slow
// ends a burn).
class IceTower : public GunTower {
 public:
  void CheckEffect(Enemy* e) override;
};

}  // namespace gorvo
