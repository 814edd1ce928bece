#pragma once

#include "defences/TowerBullet.h"
#include "engine/base/Vector.h"
#include "engine/tween/TweenPath.h"

namespace gorvo {

class RocketTower;

// Flies one cubic Bézier curve to its arrival point, leaving along the tower's aim and coming
// in along it, turned along its path; there its tower bursts it.
class RocketTowerBullet : public TowerBullet {
 public:
  static constexpr int kPathSegments = 10;

  engine::Vec3 tarPos;  // where it arrives
  engine::Ref<RocketTower> rtower;
  float angleDir = 0.0f;  // the tower's aim, degrees counter-clockwise from +x

  using TowerBullet::InitBullet;
  void InitBullet(RocketTower* tower, engine::Vec3 target, float aim);
  void ShotBullet() override;
  // The tower's burst where it arrived, then back to the pool.
  void OnMaxDistance() override;

 private:
  void Follow(float distance);

  // The curve lives on the pooled rocket, so a flight reuses the buffers of the last one.
  engine::TweenPath path_;
};

}  // namespace gorvo
