/*
 * Flies a projectile by tween and ends it on contact or at full distance. InitBullet stores the
 * shot's numbers before ShotBullet, which normalises the direction, turns the bullet and starts
 * the tween. A contact goes through Hit, a finished flight through OnMaxDistance, and subclasses
 * can override both.
 */
#include "enemies/EnemyBullet.h"

#include "combat/SpawnHelpers.h"
#include "enemies/Enemy.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "presentation/SoundManager.h"
#include "util/Helper.h"

namespace gorvo {
namespace {

constexpr float kStraightReach = 2.0f;  // times the shooter's attack range
constexpr float kNoDirection = 1e-5f;

}  // namespace

void EnemyBullet::InitBullet(float damage, float speed, Enemy* owner, engine::Vec2 direction) {
  bulletDamage = damage;
  bulletSpeed = speed;
  Owner = owner;
  dir = direction;
  ShotBullet();
}

void EnemyBullet::ShotBullet() {
  // A direction too short to normalise becomes zero: the bullet then stays in place for the flight
  // time and ends as usual.
  dir = dir.Magnitude() > kNoDirection ? dir.Normalized() : engine::Vec2{};
  transform().SetRotationZ(Helper::Get2DAngle({dir.x, dir.y, 0.0f}));
  if (!stay) FlyTo(kStraightReach * Owner->AttackRange());
  if (isRotate) Spin(*gameObject());
}

void EnemyBullet::FlyTo(float distance) {
  const engine::Vec3 from = transform().position();
  const engine::Vec3 to = from + engine::Vec3(dir.x, dir.y, 0.0f) * distance;
  // With an attack range of 3 the distance is 6, and a speed of 12 gives 0.5 seconds. A speed of
  // zero or less gives 0 instead of a division by zero.
  const float seconds = bulletSpeed > 0.0f ? distance / bulletSpeed : 0.0f;
  scene().tweens().Move(*gameObject(), to, seconds).SetEase(engine::Ease::Linear).OnComplete([this] {
    OnMaxDistance();
  });
}

void EnemyBullet::Spin(engine::GameObject& target) {
  // Endless one-second loops, each adding rotateSpeed degrees to the last, make a steady turn: 360
  // is one revolution a second.
  scene()
      .tweens()
      .LocalRotate(target, rotateSpeed, 1.0f)
      .SetEase(engine::Ease::Linear)
      .SetRelative()
      .SetLoops(-1, engine::LoopType::Incremental);
}

void EnemyBullet::OnTriggerEnter2D(engine::Collider2D& other) {
  if (auto* target = other.GetComponent<StrikeTarget>())
    target->TakeStrike(bulletDamage, other.ClosestPoint(transform().position().xy()));
  Hit();
}

void EnemyBullet::Hit() {
  PlayFx();
  if (!piecring) Despawn();
}

void EnemyBullet::PlayFx() {
  if (hitFx) Helper::SpawnEffect<PoolingObject>(hitFx, transform().position(), nullptr, fxScale);
  if (hitSfx)
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFx(hitSfx, false);
}

void EnemyBullet::OnMaxDistance() { Despawn(); }

void EnemyBullet::ImpactObstacle() {
  if (!piecring) Despawn();
}

}  // namespace gorvo
