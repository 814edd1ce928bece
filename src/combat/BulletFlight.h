#pragma once

// The flights the player's side gives its pooled projectiles (the weapons' and the towers'):
// tweens on the projectile's own object, so returning it to the pool ends them.

#include <functional>

#include "engine/tween/Ease.h"

namespace gorvo::engine {
class GameObject;
}

namespace gorvo::Helper {

// Kills the projectile's tweens, then moves it from where it is along its x axis for `distance`
// at `speed` world units a second, linearly, and runs `arrived` at the end. With `spin` it also
// turns about z by 7200 degrees at `spinSpeed` degrees a second (10 s of spin at 720).
void FlyStraight(engine::GameObject& bullet, float distance, float speed, bool spin, float spinSpeed,
                 std::function<void()> arrived);

// Sets the local scale to `from` and tweens it to `to` over the time a flight of `distance` at
// `speed` takes, along `ease` (z stays 1).
void GrowOverFlight(engine::GameObject& bullet, float from, float to, float distance, float speed, engine::Ease ease);

}  // namespace gorvo::Helper
