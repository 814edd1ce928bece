#pragma once

#include "enemies/Enemy.h"

namespace gorvo {

// An enemy that hits never move or flash and an instant kill leaves alive; otherwise built,
// driven and killed like any other.
class Boss : public Enemy {
 public:
  bool IgnoreFlashHit() const override { return true; }
  bool IgnorePushBack() const override { return true; }
  void InstanceKill() override {}
  // The enemy's, then the bar leaves with it.
  void Despawn() override;
};

}  // namespace gorvo
