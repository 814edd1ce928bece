#pragma once

#include "defences/TowerBullet.h"
#include "engine/base/Vector.h"

namespace gorvo {

class BombTower;

// Rises kLift units straight up, reappears kLift units above its landing point and falls onto
// it; there its tower bursts it.
class BombTowerBullet : public TowerBullet {
 public:
  static constexpr float kLift = 15.0f;  // world units

  engine::Vec3 tarPos;  // where it lands, fixed at the launch
  engine::Ref<BombTower> btower;

  using TowerBullet::InitBullet;
  void InitBullet(BombTower* tower, engine::Vec3 target);
  void ShotBullet() override;
  // The tower's burst where it landed, then back to the pool.
  void OnMaxDistance() override;

 private:
  void Fall();
};

}  // namespace gorvo
