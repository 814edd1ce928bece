#pragma once

#include "combat/DamageContract.h"
#include "engine/scene/Prefab.h"
#include "pickups/IngameObject.h"

namespace gorvo {

// A breakable chest on the field (on the enemy layer, so the player-side damage casts find it):
// touching it or catching it in a cast breaks it, with its effect, and gives nothing. It never
// reaches GameManager::ReceiveItem and never raises OnReceived.
class ChestInGame : public IngameObject, public BreakableTarget {
 public:
  engine::Prefab fxChestExplose;  // AnimationEffect; none when empty

  // The break effect at the chest (scale 1), then back to the pool. A chest already back in
  // its pool (hit twice in one cast through two colliders) stays there.
  void Hit() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace gorvo
