#pragma once

#include <vector>

#include "engine/base/Vector.h"
#include "engine/physics/PhysicsLayers.h"

namespace gorvo {
class EnemyTarget;
}

namespace gorvo::engine {
struct AudioClip;
struct Prefab;
class Scene;
class Transform;
}  // namespace gorvo::engine

// Area damage as instant overlap queries: the only area-damage paths of both sides. The
// player's side looks at layer "Enemy", the enemies' side at layer "Player" (the player's
// character and the buildings' colliders). Colliders are handled in the physics world's
// result order, so a seeded run repeats; the queries reuse their lists, and a cast set off by
// a damage call inside another cast (a death explosion) gets a list of its own.
namespace gorvo::Helper {

// What a player-side cast hands each enemy it finds, and what it plays. The pointers are
// optional (null = none) and only read during the call.
struct DamageCastArgs {
  float damage = 0.0f;                    // final: every multiplier and the critical doubling already applied
  float force = 0.0f;                     // push-back
  engine::Transform* target = nullptr;    // push source
  const engine::Prefab* fxHit = nullptr;  // spawned on each enemy hit, no parent
  float fxScale = 1.0f;
  bool shocked = false;
  bool crit = false;                       // only picks the style of the floating number
  const engine::AudioClip* sfx = nullptr;  // played once per cast, hit or not
};

// Every enemy whose collider overlaps the shape takes args' damage, and every field chest
// found breaks. An enemy with two colliders in the shape is hit twice; a dead one is still
// counted (its TakeDamage ignores the hit). The enemies are appended to `damaged`, when given,
// in query order; the count is returned.
int CastDamage(engine::Scene& scene, engine::Vec2 pos, float radius, const DamageCastArgs& args,
               std::vector<EnemyTarget*>* damaged = nullptr);
// A box of `size` centred on `pos`, turned `angle` degrees counter-clockwise.
int CastDamage(engine::Scene& scene, engine::Vec2 pos, engine::Vec2 size, float angle, const DamageCastArgs& args,
               std::vector<EnemyTarget*>* damaged = nullptr);
// As the box form, but flying enemies are left alone: not damaged, not counted, no effect.
int CastGroundDamage(engine::Scene& scene, engine::Vec2 pos, engine::Vec2 size, float angle, const DamageCastArgs& args,
                     std::vector<EnemyTarget*>* damaged = nullptr);

// Enemy strikes: every StrikeTarget collider in the shape (the player's character, the
// buildings) gets TakeStrike(damage, the collider's point nearest to pos). The player drops it
// while immortal, dead or out of Gameplay; buildings take it whatever the player's state.
void CastEnemyCircleDamage(engine::Scene& scene, engine::Vec2 pos, float radius, float damage);
// Rectangular zones: the same targets, struck the same way, in the turned box.
void CastEnemyRectangleDamage(engine::Scene& scene, engine::Vec2 pos, engine::Vec2 size, float damage, float angle);

// A death blast on the buildings alone: every StrikeTarget collider on layer "Building" in the
// circle, struck at its point nearest to pos.
void CastBuildingDamage(engine::Scene& scene, engine::Vec2 pos, float radius, float damage);

// Every enemy bullet with a collider in the circle on `layerCast` ends as if it struck an
// obstacle.
void CastEnemyBullet(engine::Scene& scene, engine::Vec2 pos, float radius, engine::LayerMask layerCast);

}  // namespace gorvo::Helper
