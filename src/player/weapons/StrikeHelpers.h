#pragma once

// The small pieces the special weapons' direct strikes share: the enemy behind a collider, the
// enemy colliders around a point, a lightning line and a one-shot effect sound.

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

// The enemy registered for a collider's object, or null (a chest, an unregistered object).
Enemy* EnemyOf(const engine::GameObject* o);

// Every collider on layer "Enemy" within `radius` of `center`, in the physics world's order.
int EnemyCollidersAround(engine::Scene& scene, engine::Vec2 center, float radius,
                         std::vector<engine::Collider2D*>& out);

// A lightning of `prefab` spawned at `spawnAt` and drawn from `from` to `to`; null without a
// template (or when it is no LightningTrail).
LightningTrail* DrawLightning(const engine::Prefab& prefab, engine::Vec3 spawnAt, engine::Vec3 from, engine::Vec3 to);

// Through the sound service; nothing without one or without a clip.
void PlayWeaponSfx(const engine::AudioClip* clip);

}  // namespace gorvo
