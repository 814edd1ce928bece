#include "enemies/EnemyBullet.h"

namespace gorvo {

void EnemyBullet::ImpactObstacle() {
  if (!piecring) Despawn();
}

}  // namespace gorvo
