#pragma once

#include "defences/Tower.h"

namespace gorvo {

// Turns its pod to the target, plays its attack and, animDelay seconds later, launches a rocket
// from every muzzle at a point scattered within randomRadius around where the target stood.
// Each rocket bursts where it arrives. A tower removed before the launch launches nothing.
class RocketTower : public Tower {
 public:
  // The pod's art faces its -y axis: it is turned to the aim plus a quarter turn.
  static constexpr float kPodFacing = -90.0f;

  float randomRadius = 0.0f;  // world units
  float randomAngle = 90.0f;  // not read
  engine::Vec3 tarPos;        // the last target's position
  float angleDir = 0.0f;      // degrees counter-clockwise from +x, the last aim

  void Shot() override;
  // The burst: as the bomb's, with the blast effect drawn at effectHit world units.
  virtual void CastDamage(engine::Vec3 pos);

 private:
  void Launch();
};

}  // namespace gorvo
