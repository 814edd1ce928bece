#include "player/weapons/WeaponHelpers.h"

#include <cmath>

#include "combat/SpawnHelpers.h"
#include "core/common/Constant.h"
#include "enemies/Enemy.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"
#include "presentation/SoundManager.h"

namespace gorvo {
namespace {

constexpr float kDefaultRangeRatio = 100.0f;
constexpr float kTwoPi = 6.2831853f;

}  // namespace

float ToWorldUnits(float configured) {
  const Player* player = Player::Instance();
  const float ratio = player && player->rangeRatio > 0.0f ? player->rangeRatio : kDefaultRangeRatio;
  return configured / ratio;
}

void EnemyCollidersIn(engine::Scene& scene, engine::Vec2 center, float radius, std::vector<engine::Collider2D*>& out) {
  out.clear();
  engine::PhysicsWorld& physics = scene.physics();
  physics.OverlapCircleAll(center, radius, physics.layers().GetMask({Constant::LAYER_ENEMY}), out);
}

Enemy* EnemyOf(const engine::Collider2D& collider) {
  return dynamic_cast<Enemy*>(Helper::GetEnemy(collider.gameObject()));
}

engine::Vec2 InsideUnitCircle(engine::Random& random) {
  // The square root spreads the points evenly over the area, not bunched at the centre.
  const float r = std::sqrt(random.Value01());
  const float a = random.Value01() * kTwoPi;
  return {r * std::cos(a), r * std::sin(a)};
}

void PlayClip(const engine::AudioClip* clip) {
  if (!clip) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFx(clip, false);
}

}  // namespace gorvo
