#pragma once

#include <optional>

#include "data/DataWeapon.h"
#include "player/weapons/Weapon.h"

namespace gorvo::engine {
class TrailRenderer;
}

namespace gorvo {

class WeaponHurtBox;

// A blade: its hurt box does the damage while an attack is on, from PerformAttack until the
// motion routine ends it (AttackDone). Melee attacks are never critical.
class MeleWeapon : public Weapon {
 public:
  engine::Ref<WeaponHurtBox> weaponHurtBox;
  engine::Ref<engine::GameObject> weaponEnd;  // the tip
  float weaponLenght = 1.0f;                  // world units
  engine::Ref<engine::TrailRenderer> meleTrail;
  const engine::AudioClip* hitSfx = nullptr;
  bool playedHitSfx = false;
  // The routine that follows PerformAttack and ends the attack; none leaves the blade out
  // until the weapon goes.
  std::optional<EWeaponMotion> motion;

  virtual void ThrustAttack();
  virtual void SweepAttack();
  virtual void SpecialAttack() {}

  void InitWeapon(const WeaponDataConfig& config, WeaponArm& arm) override;
  // Hurt box and trail on, the hand turned to the target, then the motion.
  void PerformAttack() override;
  void AttackDone() override;
  // The hit sound once per attack, the subclasses' effects, blood at the enemy; the hurt box
  // applies the damage right after.
  void OnHit(Enemy* e) override;

  // The distance from the grip to the tip.
  float GetWeaponLenght();
  // The template builder asks for the blade's hurt box: a plain one here.
  virtual WeaponHurtBox* AddHurtBox(engine::GameObject& blade);

 protected:
  // From the arm's pivot (the centre of the ring) to the target.
  engine::Vec2 DirectionToTarget() const;
  void SetTrail(bool on);

 private:
  // The stab's way back, after its hold at the end point.
  void ThrustBack();

  // The running thrust's time and speed, kept here so the callbacks capture only the weapon.
  float motionTime_ = 0.0f;
  float motionSpeed_ = 0.0f;
};

}  // namespace gorvo
