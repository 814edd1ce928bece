#pragma once

#include "data/DataWeapon.h"
#include "engine/scene/Prefab.h"
#include "player/weapons/Weapon.h"

namespace gorvo {

// A weapon that fires projectiles (WeaponBullet, pooled) from its muzzle. The projectiles report
// their hits here (OnHit), which applies the weapon's damage as it is when the hit lands.
class RangeWeapon : public Weapon {
 public:
  engine::Ref<engine::GameObject> firePos;  // the muzzle; its x axis fires
  engine::Prefab bulletPref;
  float bulletSpeed = 10.0f;  // world units per second, handed to each projectile
  engine::Prefab hitFx;
  float hitfxScale = 1.0f;
  const engine::AudioClip* hitSfx = nullptr;
  // Shot (with recoil) or Throw (wind-up, release, sprite hidden while away).
  EWeaponMotion motion = EWeaponMotion::Shot;

  virtual void Shot();
  virtual void Throw();
  virtual void SpecialAttack() {}
  // Subclasses overriding one of these overloads bring the other in with a using-declaration.
  virtual void ShotBullet(bool isCrit, engine::Vec2 dir);
  virtual void ShotBullet(bool isCrit);
  virtual void PlayFx() {}
  virtual void PlayFx(engine::Vec3 pos);

  // Rolls crit, turns the hand to the target and runs the motion.
  void PerformAttack() override;
  // Damage (with this attack's crit) and the hit effect.
  void OnHit(Enemy* e) override;

 protected:
  // The recoil after a shot: the hand kicks 10 degrees up in 0.1 s, then AttackDone.
  void Recoil();
  // A projectile at the muzzle turned to `degrees`, launched.
  void Launch(float degrees, bool isCrit);

 private:
  // The throw's release at the end of the wind-up, and its follow-through.
  void Release();

  // The running throw, kept here so the callbacks capture only the weapon.
  float throwTime_ = 0.0f;
  float throwAim_ = 0.0f;
  float throwStart_ = 0.0f;
};

}  // namespace gorvo
