/*
 * Gives direct strikes their common steps: finding enemies, drawing lightning and playing a sound.
 * The functions keep no state of their own between calls.
 */
#include "player/weapons/StrikeHelpers.h"

#include "combat/SpawnHelpers.h"
#include "core/common/Constant.h"
#include "enemies/Enemy.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "pickups/LightningTrail.h"
#include "presentation/SoundManager.h"

namespace gorvo {

// The cast also yields null when GetEnemy finds something that is not an Enemy, so callers need a
// single null test.
Enemy* EnemyOf(const engine::GameObject* o) { return o ? dynamic_cast<Enemy*>(Helper::GetEnemy(o)) : nullptr; }

int EnemyCollidersAround(engine::Scene& scene, engine::Vec2 center, float radius,
                         std::vector<engine::Collider2D*>& out) {
  engine::PhysicsWorld& world = scene.physics();
  return world.OverlapCircleAll(center, radius, world.layers().GetMask({Constant::LAYER_ENEMY}), out);
}

LightningTrail* DrawLightning(const engine::Prefab& prefab, engine::Vec3 spawnAt, engine::Vec3 from, engine::Vec3 to) {
  if (!prefab) return nullptr;
  // spawnAt places the effect object while SetLine sets the two ends, so the line need not start
  // where the object is.
  LightningTrail* line = Helper::SpawnEffect<LightningTrail>(prefab, spawnAt, nullptr, 1.0f);
  if (line) line->SetLine(from, to);
  return line;
}

void PlayWeaponSfx(const engine::AudioClip* clip) {
  if (!clip) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFx(clip, false);
}

}  // namespace gorvo
