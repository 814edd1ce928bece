/*
 * Runs a blade's attack from start to end. PerformAttack switches the trail and the hurt box on
 * and starts a sweep or a thrust, whose tweens move the arm and its HandSlot. The last tween's
 * callback calls AttackDone, which switches both off again; hits arrive through OnHit in between.
 * A motion that finds no arm or hand ends the attack at once.
 */
#include "player/weapons/MeleWeapon.h"

#include <algorithm>
#include <cmath>

#include "combat/SpawnHelpers.h"
#include "enemies/Enemy.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "player/Player.h"
#include "player/weapons/WeaponArm.h"
#include "player/weapons/WeaponHurtBox.h"
#include "presentation/SoundManager.h"
#include "util/Helper.h"

namespace gorvo {
namespace {

float BaseAttackTime() {
  const Player* player = Player::Instance();
  return player ? player->baseAttackTime : 0.3f;
}
}  // namespace

void MeleWeapon::SetTrail(bool on) {
  if (engine::TrailRenderer* trail = meleTrail.Get()) {
    trail->SetEmitting(on);
    // Old points are dropped, so the trail does not join this attack to where the last one ended.
    if (on) trail->Clear();
  }
}

void MeleWeapon::InitWeapon(const WeaponDataConfig& config, WeaponArm& arm) {
  SetTrail(false);
  Weapon::InitWeapon(config, arm);
  if (WeaponHurtBox* box = weaponHurtBox.Get()) {
    // The box needs its weapon before PerformAttack first switches it on.
    box->parentWeapon = this;
    box->DeactiveHurtBox();
  }
}

void MeleWeapon::PerformAttack() {
  // Reset before the hurt box goes live, so the first hit of this attack plays its sound.
  playedHitSfx = false;
  PlayClip(attackSfx);
  SetTrail(true);
  crit = false;
  if (WeaponHurtBox* box = weaponHurtBox.Get()) box->ActiveHurtBox(false);
  if (WeaponArm* arm = currentArm.Get()) arm->Attack(TargetPosition());
  if (!motion) return;
  if (*motion == EWeaponMotion::Sweep)
    SweepAttack();
  else
    ThrustAttack();
}

engine::Vec2 MeleWeapon::DirectionToTarget() const {
  const WeaponArm* arm = currentArm.Get();
  const engine::Vec3 from = arm ? arm->transform().position() : transform().position();
  return (TargetPosition() - from).xy().Normalized();
}

void MeleWeapon::ThrustAttack() {
  WeaponArm* arm = currentArm.Get();
  engine::GameObject* hand = arm ? arm->HandSlot.Get() : nullptr;
  if (!hand) return AttackDone();
  // The stab starts from the arm's origin, wherever the last motion left the hand.
  hand->transform().SetLocalPosition({});
  arm->TurnHandTo(TargetPosition());

  // With a base time of 0.3, an AttackSpeed of 1 gives 0.225 seconds and a speed of 2 gives 0.15.
  const float attackTime = std::min(BaseAttackTime() * 0.75f, 0.3f / AttackSpeed());
  const float weaponSpeed = UnitRange() / attackTime;
  const engine::Vec3 origin = arm->transform().position();
  // Half a blade short of the range: a UnitRange of 3 and a length of 1 put the hand 2.5 units
  // out.
  const engine::Vec3 reach = origin + engine::Vec3(DirectionToTarget() * (UnitRange() - 0.5f * weaponLenght));
  // The reach is a world position, while LocalMove works in the arm's space.
  const engine::Vec3 end = arm->ToArmSpace(reach);

  motionTime_ = attackTime;
  motionSpeed_ = weaponSpeed;
  scene().tweens().LocalMove(*hand, end, weaponSpeed).SetSpeedBased().SetEase(engine::Ease::Linear).OnComplete([this] {
    weaponDispose.After(motionTime_ * 0.5f, [this] { ThrustBack(); });
  });
}

void MeleWeapon::ThrustBack() {
  const WeaponArm* arm = currentArm.Get();
  engine::GameObject* hand = arm ? arm->HandSlot.Get() : nullptr;
  if (!hand) return AttackDone();
  scene()
      .tweens()
      .LocalMove(*hand, arm->handCachedPos, motionSpeed_ * 1.5f)
      .SetSpeedBased()
      .SetEase(engine::Ease::Linear)
      .OnComplete([this] { AttackDone(); });
}

void MeleWeapon::SweepAttack() {
  WeaponArm* arm = currentArm.Get();
  engine::GameObject* hand = arm ? arm->HandSlot.Get() : nullptr;
  if (!hand) return AttackDone();
  const engine::Vec2 d = DirectionToTarget();
  const float angle = Helper::Get2DAngle(engine::Vec3(d));
  // The attack range doubles as the arc in degrees: 60 becomes 90, 120 stays, 400 becomes 179.
  const float arc = std::clamp(AttackRange(), 90.0f, 179.0f);
  const float duration = std::min(BaseAttackTime() * 2.0f, 0.5f / AttackSpeed());
  const bool right = d.x > 0.0f;
  // The sign makes the blade start above the target on either side. With an arc of 90, a target at
  // 0 degrees turns the arm from 45 to -45, and one at 180 from 135 to 225.
  const float h = right ? -arc / 2.0f : arc / 2.0f;

  // Angles are the arm's local ones: its parent (the arm root) may be turned.
  const engine::Transform* root = arm->transform().parent();
  const float parentTurn = root ? root->rotationZ() : 0.0f;
  arm->transform().SetLocalRotationZ(angle - h - parentTurn);
  // The hand adds 120 degrees of its own in the same direction as the arm.
  hand->transform().SetLocalRotationZ(right ? 60.0f : -60.0f);
  hand->transform().SetLocalPosition({UnitRange() - 0.8f * weaponLenght, 0.0f, 0.0f});

  engine::TweenManager& tweens = scene().tweens();
  tweens.LocalRotate(*arm->gameObject(), angle + h - parentTurn, duration).SetEase(engine::Ease::Linear);
  // Both tweens share one duration, so the hand's end can stand for the arm's too.
  tweens.LocalRotate(*hand, right ? -60.0f : 60.0f, duration).SetEase(engine::Ease::Linear).OnComplete([this] {
    AttackDone();
  });
}

void MeleWeapon::AttackDone() {
  SetTrail(false);
  if (WeaponHurtBox* box = weaponHurtBox.Get()) box->DeactiveHurtBox();
  Weapon::AttackDone();
}

void MeleWeapon::OnHit(Enemy* e) {
  if (!playedHitSfx) {
    playedHitSfx = true;
    PlayClip(hitSfx);
  }
  Weapon::OnHit(e);
  if (e) Helper::PlayFxBlood(e->transform().position(), 1.0f);
}

WeaponHurtBox* MeleWeapon::AddHurtBox(engine::GameObject& blade) { return blade.AddComponent<WeaponHurtBox>(); }

// Without a tip the stored length stands.
float MeleWeapon::GetWeaponLenght() {
  if (const engine::GameObject* tip = weaponEnd.Get())
    weaponLenght = engine::Vec2::Distance(transform().position().xy(), tip->transform().position().xy());
  return weaponLenght;
}

}  // namespace gorvo
