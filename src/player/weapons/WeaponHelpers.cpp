/*
 * Stateless helpers: the player's ratio, the enemy layer mask and the sound service are looked up
 * again on each call, and a missing player, object, template or clip gives a default, null or no
 * action.
 */
#include "player/weapons/WeaponHelpers.h"

#include "combat/SpawnHelpers.h"
#include "core/common/Constant.h"
#include "enemies/Enemy.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "pickups/LightningTrail.h"
#include "player/Player.h"
#include "presentation/SoundManager.h"

namespace gorvo {
namespace {

constexpr float kDefaultRangeRatio = 100.0f;

}  // namespace

float ToWorldUnits(float configured) {
  const Player* player = Player::Instance();
  // A ratio of zero or less falls back to the default too, so the division below cannot divide by
  // zero: 250 over the default 100 gives 2.5 world units.
  const float ratio = player && player->rangeRatio > 0.0f ? player->rangeRatio : kDefaultRangeRatio;
  return configured / ratio;
}

int EnemyCollidersIn(engine::Scene& scene, engine::Vec2 center, float radius, std::vector<engine::Collider2D*>& out) {
  out.clear();
  engine::PhysicsWorld& physics = scene.physics();
  return physics.OverlapCircleAll(center, radius, physics.layers().GetMask({Constant::LAYER_ENEMY}), out);
}

Enemy* EnemyOf(const engine::GameObject* o) { return o ? dynamic_cast<Enemy*>(Helper::GetEnemy(o)) : nullptr; }

LightningTrail* DrawLightning(const engine::Prefab& prefab, engine::Vec3 spawnAt, engine::Vec3 from, engine::Vec3 to) {
  if (!prefab) return nullptr;
  LightningTrail* line = Helper::SpawnEffect<LightningTrail>(prefab, spawnAt, nullptr, 1.0f);
  // The spawn can give null, so the line is set only on a trail that exists.
  if (line) line->SetLine(from, to);
  return line;
}

void PlayClip(const engine::AudioClip* clip) {
  if (!clip) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFx(clip, false);
}

}  // namespace gorvo
