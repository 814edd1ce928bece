/*
 * Stores a life's attack numbers. The range comes from enemyStats because InitStats sets the
 * owner's attackRange only after this call.
 */
#include "enemies/EnemyAttacker.h"

#include "enemies/Enemy.h"

namespace gorvo {

void EnemyAttacker::Init(Enemy* owner, float damageOfLife, float speed) {
  Owner = owner;
  damage = damageOfLife;
  bulletSpeed = speed;
  attackRange = owner->enemyStats.Skills.skillRange;
  isInited = true;
}

}  // namespace gorvo
