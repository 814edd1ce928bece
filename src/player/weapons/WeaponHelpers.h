#pragma once

// Small operations the weapons and their projectiles share: configured ranges in world units,
// the enemy colliders in a circle, a random point of the unit disc, a clip through the sound
// service.

#include <vector>

#include "engine/base/Vector.h"

namespace gorvo::engine {
struct AudioClip;
class Collider2D;
class Random;
class Scene;
}  // namespace gorvo::engine

namespace gorvo {

class Enemy;

// A configured range (hundredths of a world unit) in world units: over the player's rangeRatio,
// or 100 without a player.
float ToWorldUnits(float configured);

// The colliders on layer "Enemy" that overlap the circle, in the physics world's order, into
// `out` (cleared first). Each caller keeps its own list: a hit may set off another query (a
// bomb on the enemy it kills) while the first list is walked.
void EnemyCollidersIn(engine::Scene& scene, engine::Vec2 center, float radius, std::vector<engine::Collider2D*>& out);
// The enemy a collider belongs to, or null.
Enemy* EnemyOf(const engine::Collider2D& collider);

// Uniform over the disc of radius 1.
engine::Vec2 InsideUnitCircle(engine::Random& random);

// Through the sound service, when there are both.
void PlayClip(const engine::AudioClip* clip);

}  // namespace gorvo
