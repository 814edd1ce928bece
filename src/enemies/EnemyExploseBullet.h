#pragma once

#include "enemies/EnemyBullet.h"

namespace gorvo {

// A straight bullet that bursts, in a circle of exploseRadius, on whatever its trigger meets
// and at the end of its flight.
class EnemyExploseBullet : public EnemyBullet {
 public:
  float exploseRadius = 1.5f;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnMaxDistance() override;
  void Explose();
};

}  // namespace gorvo
