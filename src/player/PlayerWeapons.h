#pragma once

#include "core/common/StaticInstance.h"

namespace gorvo {

// The hero's weapons as the player unit drives them: built when a day starts or the hero
// revives, cleared when the day ends or the hero dies. The weapon holder publishes itself as
// this; without one the hero fights empty-handed.
class PlayerWeapons : public StaticInstance<PlayerWeapons> {
 public:
  // Equips the hands at the ranks the run's weapon upgrades have earned.
  virtual void InitWeapon() = 0;
  // Takes every weapon away.
  virtual void ClearWeapon() = 0;
};

}  // namespace gorvo
