/*
 * Plays kNormalAttacks usual melee attacks, then a special one that raises the hand and calls
 * lightning on enemies around the player. Two timers drive the special: weaponDispose ends the
 * attack, while lightningDispose spaces the strikes over the list CallLightning has gathered.
 * AttackDone, OnDisable and the next PerformAttack each dispose of the strikes, so they do not run
 * on into another attack.
 */
#include "player/weapons/Mjolnir.h"

#include "combat/SpawnHelpers.h"
#include "combat/TargetSearch.h"
#include "core/common/PrefabRegistry.h"
#include "enemies/Enemy.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "pickups/AnimationEffect.h"
#include "player/Player.h"
#include "player/weapons/WeaponArm.h"
#include "player/weapons/WeaponTemplates.h"
#include "presentation/SoundManager.h"

namespace gorvo {
namespace {

constexpr float kRaisedAngle = 90.0f;  // straight up
constexpr float kRaiseHeight = 1.0f;   // world units
constexpr float kCallRangeFactor = 2.0f;

}  // namespace

Weapon* Mjolnir::Add(engine::GameObject& root, const WeaponDataConfig& config) {
  auto* weapon = root.AddComponent<Mjolnir>();
  weapon->fxLightning = PrefabRegistry::CopyFor(TextOf(config.values, "fxLightning"), config.ID);
  return weapon;
}

void Mjolnir::Awake() {
  MeleWeapon::Awake();
  lightningDispose.Bind(scene().timers());
}

void Mjolnir::PerformAttack() {
  lightningDispose.Dispose();
  if (sweepCount >= kNormalAttacks) {
    sweepCount = 0;
    SpecialAttack();
    return;
  }
  MeleWeapon::PerformAttack();
  // The special attack returns above, so the count starts again from 0 after it.
  ++sweepCount;
}

// Does not switch the hurt box or the trail on: the hits here come from Strike.
void Mjolnir::SpecialAttack() {
  playedHitSfx = false;
  crit = false;
  // At an AttackSpeed of 1 this is 0.5 seconds: 0.25 to raise the hand and 0.25 to hold it.
  attackTime_ = 0.5f / AttackSpeed();
  WeaponArm* arm = currentArm.Get();
  engine::GameObject* hand = arm ? arm->HandSlot.Get() : nullptr;
  if (!hand) return AttackDone();
  arm->Attack(TargetPosition());
  hand->transform().SetRotationZ(kRaisedAngle);
  const engine::Vec3 raised = hand->transform().position() + engine::Vec3{0.0f, kRaiseHeight, 0.0f};
  scene().tweens().Move(*hand, raised, attackTime_ * 0.5f).SetEase(engine::Ease::Linear).OnComplete([this] {
    HoldRaised();
  });
}

void Mjolnir::HoldRaised() {
  CallLightning();
  weaponDispose.After(attackTime_ * 0.5f, [this] { AttackDone(); });
}

void Mjolnir::CallLightning() {
  const Player* player = Player::Instance();
  const engine::Vec3 around = player ? player->transform().position() : transform().position();
  // A UnitRange of 3 searches a radius of 6.
  const int n = EnemyCollidersIn(scene(), around.xy(), kCallRangeFactor * UnitRange(), found_);
  struck_.clear();
  nextStrike_ = 0;
  // Leaving here also keeps the interval below from dividing by zero.
  if (n == 0) return;
  for (engine::Collider2D* c : found_) struck_.emplace_back(c->gameObject());
  lightningDispose.Every(attackTime_ / static_cast<float>(n), [this] { Strike(); });
}

void Mjolnir::Strike() {
  // The timer repeats, so ticks past the last target have to do nothing.
  if (nextStrike_ >= struck_.size()) return;
  engine::GameObject* o = struck_[nextStrike_++].Get();
  if (const SoundManager* sound = SoundManager::Instance()) PlayClip(sound->lightningStrikeSfx);
  if (!o) return;
  if (fxLightning) Helper::SpawnEffect(fxLightning, o->transform().position(), nullptr, 1.0f);
  Enemy* e = EnemyOf(o);
  // An enemy can die between the search and its turn, so it is checked again here.
  if (!e || !e->IsAlive()) return;
  // The push-back is 0, and the critical argument is true whatever `crit` holds.
  e->TakeDamage(Damage(), 0.0f, nullptr, false, true);
  OnHit(e);
}

void Mjolnir::AttackDone() {
  lightningDispose.Dispose();
  MeleWeapon::AttackDone();
}

void Mjolnir::OnDisable() {
  lightningDispose.Dispose();
  MeleWeapon::OnDisable();
}

}  // namespace gorvo
