/*
 * Slows the enemy by the config's effectHit; null is skipped.
 */
#include "defences/IceTower.h"

#include "enemies/Enemy.h"

namespace gorvo {

void IceTower::CheckEffect(Enemy* e) {
  if (e) e->AddSlowHit(config.effectHit);
}

}  // namespace gorvo
