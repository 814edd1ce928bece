#pragma once

#include "player/weapons/WeaponHurtBox.h"

namespace gorvo {

// The timer bomb's blade does no damage of its own: a touch only tells the weapon, which
// plants its bomb.
class TimerBombHurtBox : public WeaponHurtBox {
 protected:
  void HitEnemy(Enemy& enemy) override;
};

}  // namespace gorvo
