#pragma once

#include "combat/DamageContract.h"
#include "combat/pooling/PoolingObject.h"

namespace gorvo {

// A pooled enemy projectile. Its flight and hits come with the enemy attackers; the
// bullet-clearing cast needs only ImpactObstacle.
class EnemyBullet : public PoolingObject, public ClearableBullet {
 public:
  bool piecring = false;  // piercing: survives hits and obstacles

  // Ends as if it had struck an obstacle: back to the pool unless piercing.
  void ImpactObstacle() override;
};

}  // namespace gorvo
