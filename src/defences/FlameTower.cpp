/*
 * Passes the tower's damage on as a burn; a null enemy is skipped.
 */
#include "defences/FlameTower.h"

#include "enemies/Enemy.h"

namespace gorvo {

void FlameTower::CheckEffect(Enemy* e) {
  if (e) e->AddBurning(Damage());
}

}  // namespace gorvo
