/*
 * Each timer tick runs one firing cycle: OnTimer checks the game state, FindTarget stores an enemy
 * in target_, the crit roll goes into isCrit, and Shot acts on both. Damage is worked out when a
 * hit lands, not when the shot leaves, so OnHit and Blast use the roll and upgrade of that moment.
 * InitTower has to run first, since it copies the row and starts the timer.
 */
#include "defences/Tower.h"

#include <cmath>

#include "combat/DamageCast.h"
#include "combat/DamageContract.h"
#include "combat/SpawnHelpers.h"
#include "combat/TargetSearch.h"
#include "core/common/Constant.h"
#include "core/common/GameFlow.h"
#include "defences/TowerBullet.h"
#include "enemies/Enemy.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/FrameAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "pickups/AnimationEffect.h"
#include "presentation/SoundManager.h"

namespace gorvo {
namespace {

constexpr float kMinDirection = 0.00001f;

}  // namespace

// With damge 10 and an upgrade of 1.5 a plain hit deals 15 and a crit 30; without a player the
// factor is 1.
float Tower::Damage() const {
  const PlayerUnit* player = PlayerUnit::Instance();
  const float value = damge * (player ? player->GlobalDmgUpgrade : 1.0f);
  return isCrit ? value * 2.0f : value;
}

float Tower::UnitRange() const { return ToWorldUnits(config.range); }

engine::Vec2 Tower::Direction(engine::Vec3 from, engine::Vec3 to) {
  const engine::Vec2 way = (to - from).xy();
  const float length = way.Magnitude();
  return length < kMinDirection ? engine::Vec2{} : way / length;
}

void Tower::Awake() { disposables.Bind(scene().timers()); }

void Tower::InitTower(const TowerConfig& towerConfig) {
  if (!towerConfig.dataConfig) {
    engine::Log::Error("Tower {}: no tower data; it does not fire", engine::EnumName(towerType));
    return;
  }
  damge = towerConfig.dataConfig->GetDamage(towerConfig.currentLevel);
  config = *towerConfig.dataConfig;
  StartTimer();
}

void Tower::StartTimer() {
  // Emptying the group first makes a second call replace the firing timer instead of adding
  // another; launches still waiting are dropped too.
  disposables.Dispose();
  // An attackSpeed of 2 ticks every 0.5 seconds. Zero or less starts no timer, which also avoids
  // dividing by zero.
  if (config.attackSpeed > 0.0f) disposables.Every(1.0 / config.attackSpeed, [this] { OnTimer(); });
}

void Tower::OnTimer() {
  if (CurrentGameState() != GameState::Gameplay) return;
  if (!FindTarget()) return;
  // The comparison is strict, so a critChance of 0 never crits even on a roll of 0; with 25, a
  // roll of 0.2 crits and 0.25 does not.
  isCrit = scene().random().ValueClosed01() * 100.0f < config.critChance;
  Shot();
}

bool Tower::FindTarget() {
  engine::PhysicsWorld& physics = scene().physics();
  engine::Collider2D* hit = physics.OverlapCircle(transform().position().xy(), UnitRange(),
                                                  physics.layers().GetMask({Constant::LAYER_ENEMY}));
  // A miss clears the target, so Target() does not keep the enemy of an earlier tick.
  target_ = hit ? hit->gameObject() : nullptr;
  return hit != nullptr;
}

void Tower::ShotBullet(engine::Vec3 pos, engine::Vec2 dir) {
  TowerBullet* bullet = Helper::SpawnTowerBullet(bulletPrefabs, pos);
  if (!bullet) return;
  bullet->transform().SetRotationZ(std::atan2(dir.y, dir.x) * engine::kRadToDeg);
  bullet->InitBullet(this);
}

void Tower::OnHit(Enemy* e) {
  if (!e) return;
  PlayFxHit(e->transform().position());
  // Damage() has already doubled a crit; isCrit goes along as a separate flag.
  e->TakeDamage(Damage(), config.pushBack, &transform(), false, isCrit);
  CheckEffect(e);
}

void Tower::PlayAnimShot() {
  if (engine::FrameAnimator* clip = anim.Get(); clip && !attackAnim.empty()) clip->Play(attackAnim);
}

void Tower::PlayFxShot() {
  if (shotFx)
    for (const engine::Ref<engine::GameObject>& muzzle : lstFirePos) {
      const engine::GameObject* at = muzzle.Get();
      if (!at) continue;
      if (AnimationEffect* fx = Helper::SpawnEffect(shotFx, at->transform().position(), nullptr, shotFxScale))
        fx->transform().SetRotationZ(at->transform().rotationZ());
    }
  PlayClip(shotSfx);
}

void Tower::PlayFxHit(engine::Vec3 pos) {
  if (hitFx) Helper::SpawnEffect(hitFx, pos, nullptr, fxScale);
  PlayClip(hitSfx);
}

void Tower::SetSorting(int order) {
  if (engine::SpriteRenderer* base = baseSprite.Get()) base->SetSortingOrder(order);
  if (engine::SpriteRenderer* head = headSprite.Get()) head->SetSortingOrder(order + 1);
}

void Tower::AimHead(engine::Vec2 dir, float facing) {
  engine::GameObject* head = gunTransform.Get();
  if (!head || dir == engine::Vec2{}) return;
  // With dir straight up (90 degrees) and art facing 90, the head's rotation becomes 0.
  head->transform().SetRotationZ(std::atan2(dir.y, dir.x) * engine::kRadToDeg - facing);
}

engine::Vec3 Tower::MuzzlePosition(size_t index) const {
  const engine::GameObject* muzzle = index < lstFirePos.size() ? lstFirePos[index].Get() : nullptr;
  return muzzle ? muzzle->transform().position() : transform().position();
}

void Tower::Blast(engine::Vec3 pos, float blastFxScale) {
  Helper::DamageCastArgs args;
  args.damage = Damage();
  args.force = config.pushBack;
  // effectHit is a diameter and the cast takes a radius: a blast 3 world units wide reaches 1.5
  // from its centre.
  Helper::CastDamage(scene(), pos.xy(), ToWorldUnits(config.effectHit) * 0.5f, args);
  if (hitFx) Helper::SpawnEffect(hitFx, pos, nullptr, blastFxScale);
  PlayClip(hitSfx);
}

// Deactivating the object is enough to stop the firing, before the object itself is destroyed.
void Tower::OnDisable() { disposables.Dispose(); }

}  // namespace gorvo
