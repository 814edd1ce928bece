#pragma once

// Small operations the weapons and their projectiles share: configured ranges in world units,
// the enemy colliders in a circle, the enemy behind an object, a lightning line, a clip through
// the sound service.

#include <vector>

#include "engine/base/Vector.h"

namespace gorvo::engine {
struct AudioClip;
class Collider2D;
class GameObject;
struct Prefab;
class Scene;
}  // namespace gorvo::engine

namespace gorvo {

class Enemy;
class LightningTrail;

// A configured range (hundredths of a world unit) in world units: over the player's rangeRatio,
// or 100 without a player.
float ToWorldUnits(float configured);

// The colliders on layer "Enemy" that overlap the circle, in the physics world's order, into
// `out` (cleared first). Each caller keeps its own list: a hit may set off another query (a
// bomb on the enemy it kills) while the first list is walked. Returns how many.
int EnemyCollidersIn(engine::Scene& scene, engine::Vec2 center, float radius, std::vector<engine::Collider2D*>& out);
// The enemy registered for an object (a collider's), or null (a chest, an unregistered object).
Enemy* EnemyOf(const engine::GameObject* o);

// A lightning of `prefab` spawned at `spawnAt` and drawn from `from` to `to`; null without a
// template (or when it is no LightningTrail).
LightningTrail* DrawLightning(const engine::Prefab& prefab, engine::Vec3 spawnAt, engine::Vec3 from, engine::Vec3 to);

// Through the sound service, when there are both.
void PlayClip(const engine::AudioClip* clip);

}  // namespace gorvo
