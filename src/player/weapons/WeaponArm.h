#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "player/weapons/Weapon.h"

namespace gorvo::engine {
class GameObject;
}

namespace gorvo {

struct WeaponDataConfig;

// One of the player's six hands: the arm turns about the hero, its hand (HandSlot) holds the
// weapon and aims it at the weapon's target, or the player's, between attacks. The motions of
// the attacks move the arm and the hand by tweens and bring them back to rest in AttackDone.
class WeaponArm : public engine::Component {
 public:
  // The child taken as the hand when none is given before the arm wakes.
  static constexpr const char* kHandName = "hand";

  engine::Ref<engine::GameObject> HandSlot;
  // Scratch point under the arm for turning world points into the arm's space.
  engine::Ref<engine::GameObject> CalculateObj;
  float armAngle = 0.0f;              // resting local z rotation of the arm
  float handCachedLocalAngle = 0.0f;  // resting local z rotation of the hand
  engine::Vec3 handCachedPos;         // resting local position of the hand
  engine::Ref<Weapon> currentWeapon;
  bool attacking = false;

  Weapon* EquipedWeapon() const { return currentWeapon.Get(); }
  bool Attacking() const { return attacking; }

  // Replaces the weapon in the hand by a new one of the row's template (nothing when the rank
  // has no registered template).
  void SetWeapon(const WeaponDataConfig& config);
  // The start of an attack at `pos`: the arm and hand at rest, the hand turned to `pos`.
  void Attack(engine::Vec3 pos);
  // Back to rest in 0.1 s.
  void AttackDone();
  void ClearWeapon();

  // The hand's x axis turned to `pos`; it stays still when `pos` is on the hand.
  void TurnHandTo(engine::Vec3 pos);
  // The arm's x axis turned to `pos` (local rotation; the arm's parent may be turned).
  void TurnArmTo(engine::Vec3 pos);
  // `world` in the arm's local space, through CalculateObj.
  engine::Vec3 ToArmSpace(engine::Vec3 world);
  // Stops every tween of the arm and the hand.
  void StopMotion();

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace gorvo
