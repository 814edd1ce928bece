/*
 * Carries out each attacker kind with the damage and range stored at Init. Blows and blasts strike
 * a circle around the owner, while a volley hands its damage to bullets. For the kinds that burst
 * on death, ExcuteSkill merely kills the owner; the blast comes back through OnEnemyDie, so every
 * cause of death takes the same path.
 */
#include "enemies/EnemyAttackers.h"

#include "combat/DamageCast.h"
#include "combat/SpawnHelpers.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBehavior.h"
#include "enemies/EnemyBullet.h"
#include "enemies/EnemySpriteController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "presentation/SoundManager.h"

namespace gorvo {
namespace {

// An effect at the enemy, no parent, at `scale`.
void PlayAt(const engine::Prefab& fx, const Enemy& owner, float scale) {
  if (fx) Helper::SpawnEffect<PoolingObject>(fx, owner.transform().position(), nullptr, scale);
}

void StrikeAround(const Enemy& owner, float radius, float damage) {
  Helper::CastEnemyCircleDamage(owner.scene(), owner.transform().position().xy(), radius, damage);
}

}  // namespace

void MeleAttacker::ExcuteSkill() {
  StrikeAround(*Owner, attackRange, damage);
  PlayAt(fxHit, *Owner, attackRange);
  if (sfxHit)
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFx(sfxHit, false);
}

void RangeAttacker::ExcuteSkill() {
  // The aim is refreshed once for the volley, and the fire points turn with it.
  Owner->enemyBehavior->CheckTarget();
  Owner->enemySpriteController->TurnGun();
  for (const engine::Ref<engine::GameObject>& point : firePos) {
    if (!point) continue;
    const engine::Transform& at = point->transform();
    // Each bullet takes its own point's direction, so points set at different angles fan the
    // volley out.
    const engine::Vec2 dir = at.right();
    auto* bullet = Helper::SpawnEnemyBullet(bulletPrefabs, at.position());
    if (fxShot)
      if (auto* fx = Helper::SpawnEffect<PoolingObject>(fxShot, at.position(), nullptr, 1.0f))
        fx->transform().SetRotationZ(at.rotationZ());
    if (bullet) bullet->InitBullet(damage, bulletSpeed, Owner, {dir.x, dir.y});
  }
}

void ExploseAttacker::ExcuteSkill() {
  PlayAt(fxExplose, *Owner, fxScale);
  StrikeAround(*Owner, attackRange, damage);
  // Die takes the owner off the field, so the effect and the strike come first, while its position
  // still counts.
  if (Owner->IsAlive()) Owner->Die();
}

void DeadExploseAttacker::Init(Enemy* owner, float damageOfLife, float speed) {
  EnemyAttacker::Init(owner, damageOfLife, speed);
  // Init runs every life. Removing first prevents a second subscription, which would make one
  // death blast twice.
  Owner->OnEnemyDie.Remove(this);
  Owner->OnEnemyDie.Add(this, [this](Enemy* e) { OnOwnerDie(e); });
}

void DeadExploseAttacker::ExcuteSkill() { Owner->Die(); }

void DeadExploseAttacker::OnOwnerDie(Enemy*) { ExcuteDeadSkill(); }

void DeadExploseAttacker::ExcuteDeadSkill() {
  PlayAt(fxDie, *Owner, fxScale);
  StrikeAround(*Owner, attackRange, damage);
}

void DeadExploseAttacker::OnDisable() {
  EnemyAttacker::OnDisable();
  // Leaving the field without dying raises no OnEnemyDie, so there is no blast to suppress here,
  // just the subscription to drop.
  Owner->OnEnemyDie.Remove(this);
}

void EnemyDeadExplose::ExcuteDeadSkill() {
  // The base blast covers attackRange; the building strike is a separate circle. An exploseRange
  // of 3 draws the effect at scale 3 and reaches buildings within 1.5.
  DeadExploseAttacker::ExcuteDeadSkill();
  PlayAt(exploseFx, *Owner, exploseRange);
  Helper::CastBuildingDamage(Owner->scene(), Owner->transform().position().xy(), exploseRange * 0.5f, damage);
}

}  // namespace gorvo
