/*
 * Runs the enemy's own exit first, then hides the bar, if any.
 */
#include "enemies/Boss.h"

#include "enemies/BossHpBar.h"

namespace gorvo {

void Boss::Despawn() {
  Enemy::Despawn();
  if (hpBar) hpBar->Despawn();
}

}  // namespace gorvo
