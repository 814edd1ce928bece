/*
 * Drives a weapon's cycle of aiming, attacking and cooling down. InitWeapon must come first: it
 * copies the row's stats and hangs the weapon in the arm's hand. Update then takes a target from
 * the range probe and calls Attack, which performs the attack and starts the timer that clears
 * attackCooling. OnDisable ends the tweens, the timers and the probe.
 */
#include "player/weapons/Weapon.h"

#include <cmath>

#include "combat/TargetSearch.h"
#include "core/common/Constant.h"
#include "core/common/GameFlow.h"
#include "core/common/RunInProgress.h"
#include "data/DataWeapon.h"
#include "enemies/Enemy.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"
#include "player/weapons/WeaponArm.h"
#include "player/weapons/WeaponRange.h"
#include "util/Helper.h"

namespace gorvo {

float Weapon::Damage() const {
  RunInProgress* run = RunInProgress::Instance();
  const Player* player = Player::Instance();
  // A missing run or player counts as a factor of 1. For example, base 10 with factors 1.5 and 1.2
  // gives 18, or 36 while crit.
  const float value = damageBase * (run ? run->RunDamageMulti() : 1.0f) * (player ? player->GlobalDmgUpgrade : 1.0f);
  return crit ? value * 2.0f : value;
}

float Weapon::UnitRange() const { return ToWorldUnits(AttackRange()); }

void Weapon::InitWeapon(const WeaponDataConfig& config, WeaponArm& arm) {
  currentArm = &arm;
  WeaponName = config.WeaponName;
  damageBase = config.damage;
  attackSpeedBase = config.attackSpeed;
  rangeBase = config.range;
  critBase = config.critChance;
  pushBackBase = config.pushback;
  noiseAngle = config.noiseAngle;
  bulletNumbBase = config.bulletNumb;
  piecrcingBase = config.piecrcing;
  effectHitBase = config.effectHit;
  burnShare = config.burnShare;

  engine::Transform& self = transform();
  self.SetParent(arm.HandSlot ? &arm.HandSlot->transform() : &arm.transform(), false);
  self.SetLocalPosition({});
  self.SetLocalRotationZ(0.0f);
  if (WeaponRange* probe = weaponRange.Get()) {
    // The probe measures from the player, whatever the hand is doing.
    if (Player* player = Player::Instance()) {
      probe->transform().SetParent(&player->transform(), false);
      probe->transform().SetLocalPosition({});
    }
    // Comes after rangeBase is set above, since UnitRange is worked out from it.
    probe->Range = UnitRange();
  }
}

void Weapon::Awake() { weaponDispose.Bind(scene().timers()); }

void Weapon::Update() {
  if (CannotAttack()) return;
  KeepUpright();
  GetTarget();
  if (target) Attack();
}

void Weapon::KeepUpright() {
  const float a = Helper::Get180Anlge(transform().rotationZ());
  // Past a quarter turn either way the sprite would hang upside down, so y is mirrored: -1 at 120
  // degrees, 1 at 60.
  transform().SetLocalScale({1.0f, std::fabs(a) > 90.0f ? -1.0f : 1.0f, 1.0f});
}

void Weapon::Attack() {
  // Only a performed attack cools down: a timer left from a refused attack would cut the
  // cooldown of a later one short.
  if (CurrentGameState() != GameState::Gameplay) return;
  const Player* player = Player::Instance();
  if (!player || !player->isAlive) return;
  // An attack speed of 2 gives a cooldown of 0.5 s.
  weaponDispose.After(attackCooldown(), [this] { attackCooling = false; });
  scene().events().Emit(Constant::ON_PERFORM_ATTACK);
  PerformAttack();
  attackCooling = true;
}

void Weapon::GetTarget() { target = weaponRange ? weaponRange->GetTarget() : nullptr; }

void Weapon::OnHit(Enemy* e) {
  if (!e) {
    engine::Log::Error("Null Enemy");
    return;
  }
  if (e->IsAlive()) CheckEffect(e);
}

void Weapon::AttackDone() {
  if (WeaponArm* arm = currentArm.Get()) arm->AttackDone();
  if (engine::SpriteRenderer* sprite = icon.Get()) sprite->SetEnabled(true);
}

engine::Vec3 Weapon::TargetPosition() const {
  const engine::GameObject* t = target.Get();
  return t ? t->transform().position() : transform().position();
}

// At once, so a cleared weapon never attacks again in the frame it was cleared in.
void Weapon::Despawn() { scene().DestroyImmediate(gameObject()); }

void Weapon::OnDisable() {
  engine::TweenManager& tweens = scene().tweens();
  tweens.KillTarget(*gameObject());
  tweens.KillTarget(*this);
  // The arm and hand are tween targets of their own, so the two calls above do not reach them.
  if (WeaponArm* arm = currentArm.Get()) arm->StopMotion();
  weaponDispose.Dispose();
  // The cancelled cooldown timer can no longer clear this flag.
  attackCooling = false;
  // InitWeapon moved the probe under the player, so it would outlive the weapon's own object.
  if (WeaponRange* probe = weaponRange.Get()) scene().Destroy(probe->gameObject());
}

}  // namespace gorvo
