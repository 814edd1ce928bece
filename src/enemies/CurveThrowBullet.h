#pragma once

#include "enemies/EnemyBullet.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace gorvo {

// A lob: the bullet's ground point travels straight to 0.75 x the shooter's attack range, its
// icon rises to highToss and falls back on the way, and it bursts where it lands. It still
// strikes what its trigger meets in flight.
class CurveThrowBullet : public EnemyBullet {
 public:
  static constexpr float kReach = 0.75f;     // times the shooter's attack range
  static constexpr float kPeakScale = 1.5f;  // the icon's size at the top of the lob

  float exploseRadius = 1.5f;
  float highToss = 5.0f;
  engine::Ref<engine::GameObject> shadow;  // stays on the ground; may be absent
  engine::Ref<engine::GameObject> icon;    // rises and falls
  // The rise follows this ease over the first half of the flight, mirrored back down.
  engine::Ease scaleCurve = engine::Ease::OutQuad;

  void ShotBullet() override;
  // Bursts at the landing point, then back to the pool.
  void OnMaxDistance() override;
  void Explose();

 protected:
  void OnDisable() override;

 private:
  void StopParts();
};

}  // namespace gorvo
