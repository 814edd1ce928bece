#pragma once

#include "defences/Tower.h"

namespace gorvo {

// Lobs a bomb straight up from its first muzzle; the bomb comes down on the spot where the
// target stood at the launch, whatever the target has done since, and bursts there.
class BombTower : public Tower {
 public:
  void Shot() override;
  // The burst: every enemy within effectHit / 2 (configured units) takes Damage; the blast
  // effect is drawn at effectHit / 1.5 world units.
  virtual void CastDamage(engine::Vec3 pos);
};

}  // namespace gorvo
