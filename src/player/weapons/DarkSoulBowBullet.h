#pragma once

#include <array>

#include "engine/base/Vector.h"
#include "player/weapons/WeaponBullet.h"

namespace gorvo {

// A soul that wanders: a smooth path through random points around where it was loosed, at its
// speed and facing its way, for at most the weapon's EffectHit seconds. It hits what it
// crosses, with the usual piercing.
class DarkSoulBowBullet : public WeaponBullet {
 public:
  static constexpr int kWaypoints = 10;
  static constexpr int kSamplesPerSegment = 10;

  void ShotBullet() override;

 private:
  std::array<engine::Vec3, kWaypoints> waypoints_{};
};

}  // namespace gorvo
