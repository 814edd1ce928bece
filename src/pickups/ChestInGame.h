#pragma once

#include "engine/scene/Prefab.h"
#include "pickups/IngameObject.h"

namespace gorvo {

// The breakable chest on the field: touching it or catching it in a player-side damage cast
// breaks it instead of collecting it.
class ChestInGame : public IngameObject {
 public:
  engine::Prefab fxChestExplose;  // AnimationEffect; none when empty

  // The break effect at the chest (scale 1), then back to the pool. A chest already back in
  // its pool (hit twice in one cast through two colliders) stays there.
  void Hit();
};

}  // namespace gorvo
