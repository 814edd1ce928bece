#pragma once

#include "core/common/StaticInstance.h"

namespace gorvo {

// The player's weapons as the player unit drives them: built at the start of a day and on a
// revival, cleared at its end and on death. The weapon holder publishes itself as this, so the
// player needs none of the weapon classes.
class PlayerWeapons : public StaticInstance<PlayerWeapons> {
 public:
  virtual void InitWeapon() = 0;
  virtual void ClearWeapon() = 0;
};

}  // namespace gorvo
