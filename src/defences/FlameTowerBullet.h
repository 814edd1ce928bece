#pragma once

#include "defences/TowerBullet.h"
#include "engine/tween/Ease.h"

namespace gorvo {

// Grows from startScale to endScale over its flight, along scaleCurve; its trigger grows with
// it, so a puff that has travelled catches more of a crowd.
class FlameTowerBullet : public TowerBullet {
 public:
  float startScale = 1.0f;
  float endScale = 4.0f;
  engine::Ease scaleCurve = engine::Ease::Linear;

  void ShotBullet() override;
};

// The ice tower's shard grows the same way; a class of its own so the templates name it.
class IceTowerBullet : public FlameTowerBullet {};

}  // namespace gorvo
