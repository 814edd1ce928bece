/*
 * Runs a ranged attack from the crit roll to AttackDone, by one of two motions. PerformAttack aims
 * the arm and starts either Shot, which fires and then kicks the hand, or Throw, which winds the
 * arm back and fires from Release. Tween callbacks carry the motions forward, and AttackDone comes
 * at their end, or at once when there is no hand to move. Launch places the projectile at the
 * muzzle, and OnHit later deals the damage.
 */
#include "player/weapons/RangeWeapon.h"

#include <algorithm>
#include <cmath>

#include "combat/SpawnHelpers.h"
#include "enemies/Enemy.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "pickups/AnimationEffect.h"
#include "player/Player.h"
#include "player/weapons/WeaponArm.h"
#include "player/weapons/WeaponBullet.h"
#include "presentation/SoundManager.h"

namespace gorvo {
namespace {

constexpr float kRecoilDegrees = 10.0f;
constexpr float kRecoilSeconds = 0.1f;
constexpr float kWindUpDegrees = 120.0f;
}  // namespace

void RangeWeapon::PerformAttack() {
  PlayClip(attackSfx);
  // The roll is a percentage: with critBase 25 a draw of 0.2 gives 20 and is critical, while 0.3
  // gives 30 and is not. The comparison is strict, so a critBase of 0 never crits.
  crit = scene().random().ValueClosed01() * 100.0f < critBase;
  if (WeaponArm* arm = currentArm.Get()) arm->Attack(TargetPosition());
  if (motion == EWeaponMotion::Throw)
    Throw();
  else
    Shot();
}

void RangeWeapon::Shot() {
  ShotBullet(crit);
  Recoil();
}

void RangeWeapon::Recoil() {
  const WeaponArm* arm = currentArm.Get();
  engine::GameObject* hand = arm ? arm->HandSlot.Get() : nullptr;
  if (!hand) return AttackDone();
  // The sign follows the side the hand points to, so the kick goes upward on both.
  const float kick = hand->transform().right().x > 0.0f ? kRecoilDegrees : -kRecoilDegrees;
  scene().tweens().LocalRotate(*hand, hand->transform().localRotationZ() + kick, kRecoilSeconds).OnComplete([this] {
    AttackDone();
  });
}

void RangeWeapon::Throw() {
  WeaponArm* arm = currentArm.Get();
  engine::GameObject* hand = arm ? arm->HandSlot.Get() : nullptr;
  if (!hand) return AttackDone();
  // The arm must face the target first, because throwAim_ is read from its rotation below.
  arm->TurnArmTo(TargetPosition());
  const Player* player = Player::Instance();
  // At AttackSpeed 2 the second bound is 0.25 s. When it applies, the wind-up takes half of it and
  // the follow-through all of it, so the throw lasts 0.125 + 0.25 = 0.375 s.
  throwTime_ = std::min(player ? player->baseAttackTime : 0.3f, 0.5f / AttackSpeed());
  throwAim_ = arm->transform().localRotationZ();
  throwStart_ = hand->transform().right().x > 0.0f ? throwAim_ - kWindUpDegrees : throwAim_ + kWindUpDegrees;
  arm->transform().SetLocalRotationZ(throwStart_);
  scene()
      .tweens()
      .LocalRotate(*arm->gameObject(), throwAim_, throwTime_ * 0.5f)
      .SetEase(engine::Ease::Linear)
      .OnComplete([this] { Release(); });
}

void RangeWeapon::Release() {
  WeaponArm* arm = currentArm.Get();
  if (!arm) return;
  ShotBullet(crit, arm->transform().right());
  // The weapon is away: the projectile shows it.
  if (engine::SpriteRenderer* sprite = icon.Get()) sprite->SetEnabled(false);
  scene()
      .tweens()
      .LocalRotate(*arm->gameObject(), throwStart_, throwTime_)
      .SetEase(engine::Ease::Linear)
      .OnComplete([this] { AttackDone(); });
}

void RangeWeapon::Launch(float degrees, bool isCrit) {
  const engine::GameObject* muzzle = firePos.Get();
  const engine::Vec3 at = muzzle ? muzzle->transform().position() : transform().position();
  WeaponBullet* bullet = Helper::SpawnBullet(bulletPref, at);
  if (!bullet) return;
  bullet->transform().SetRotationZ(degrees);
  bullet->InitBullet(this, isCrit);
}

void RangeWeapon::ShotBullet(bool isCrit, engine::Vec2 dir) {
  PlayFx();
  Launch(std::atan2(dir.y, dir.x) * engine::kRadToDeg, isCrit);
}

void RangeWeapon::ShotBullet(bool isCrit) {
  PlayFx();
  const engine::GameObject* muzzle = firePos.Get();
  const float aim = muzzle ? muzzle->transform().rotationZ() : transform().rotationZ();
  // noiseAngle is the full width of the spread: 10 means up to 5 degrees to either side.
  const float half = noiseAngle / 2.0f;
  Launch(aim + scene().random().Range(-half, half), isCrit);
}

void RangeWeapon::PlayFx(engine::Vec3 pos) {
  if (hitFx) Helper::SpawnEffect(hitFx, pos, nullptr, hitfxScale);
  PlayClip(hitSfx);
}

void RangeWeapon::OnHit(Enemy* e) {
  Weapon::OnHit(e);
  if (!e) return;
  e->TakeDamage(Damage(), pushBackBase, nullptr, false, crit);
  PlayFx(e->transform().position());
}

}  // namespace gorvo
