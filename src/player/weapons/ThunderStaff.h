#pragma once

#include <array>
#include <vector>

#include "engine/scene/Prefab.h"
#include "player/weapons/RangeWeapon.h"
#include "player/weapons/WeaponClasses.h"

namespace gorvo::engine {
class Collider2D;
}

namespace gorvo {

// A staff that fires no projectile: lightning strikes the target from the muzzle, then leaps
// from the target to every other enemy within three quarters of the range, each hit in full.
class ThunderStaff : public RangeWeapon {
 public:
  static constexpr float kChainRangeShare = 0.75f;
  static constexpr std::array kValues{
      WeaponValueRule{"lightningPrf", EWeaponValueKind::Effect},
  };
  static Weapon* Add(engine::GameObject& root, const WeaponDataConfig& config);

  engine::Prefab lightningPrf;  // a LightningTrail template

  void Shot() override;

 private:
  std::vector<engine::Collider2D*> chain_;
};

}  // namespace gorvo
