/*
 * Breaks a chest on a hit or touch: the effect spawns at its position before Despawn returns it.
 */
#include "pickups/ChestInGame.h"

#include "combat/SpawnHelpers.h"
#include "engine/scene/Transform.h"

namespace gorvo {

void ChestInGame::Hit() {
  if (InFreeList()) return;
  if (fxChestExplose) Helper::SpawnEffect<PoolingObject>(fxChestExplose, transform().position(), nullptr, 1.0f);
  Despawn();
}

void ChestInGame::OnTriggerEnter2D(engine::Collider2D& /*other*/) { Hit(); }

}  // namespace gorvo
