/*
 * Kills an Enemy on entering the trigger; whatever GetEnemy does not resolve to one passes
 * unharmed.
 */
#include "player/PlayerKillZone.h"

#include "combat/SpawnHelpers.h"
#include "enemies/Enemy.h"
#include "engine/physics/Collider2D.h"

namespace gorvo {

void PlayerKillZone::OnTriggerEnter2D(engine::Collider2D& other) {
  if (auto* enemy = dynamic_cast<Enemy*>(Helper::GetEnemy(other.gameObject()))) enemy->Die();
}

}  // namespace gorvo
