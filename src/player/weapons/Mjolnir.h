#pragma once

#include <array>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/time/TimerScheduler.h"
#include "player/weapons/MeleWeapon.h"
#include "player/weapons/WeaponClasses.h"

namespace gorvo::engine {
class Collider2D;
}

namespace gorvo {

// A hammer: three ordinary attacks, then a special one that raises it and calls lightning on
// the enemies within twice its range, one after another over the attack's time. The attack
// ends halfway through that time, so about the first half of them are struck.
class Mjolnir : public MeleWeapon {
 public:
  static constexpr int kNormalAttacks = 3;
  static constexpr std::array kValues{
      WeaponValueRule{"fxLightning", EWeaponValueKind::Effect},
  };
  static Weapon* Add(engine::GameObject& root, const WeaponDataConfig& config);

  engine::Prefab fxLightning;  // the bolt at each struck enemy
  int sweepCount = 0;          // ordinary attacks since the last special one
  engine::TimerGroup lightningDispose;

  void PerformAttack() override;
  void SpecialAttack() override;
  // The enemies around the player, struck in their listed order, one each attackTime / n.
  void CallLightning();
  // Also ends the lightning.
  void AttackDone() override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Strike();
  // The raised hammer's wait, after the lightning is called, before the attack ends.
  void HoldRaised();

  float attackTime_ = 0.0f;
  std::vector<engine::Collider2D*> found_;
  std::vector<engine::Ref<engine::GameObject>> struck_;  // this call's list
  size_t nextStrike_ = 0;
};

}  // namespace gorvo
