#pragma once

#include <array>

#include "engine/scene/Object.h"
#include "player/weapons/GunWeapon.h"
#include "player/weapons/WeaponClasses.h"

namespace gorvo {

class LazerArm;

// A gun whose beam reaches the target at once: each attack stretches the beam to the target and
// hits it, and the beam stays on until a search finds no target.
class LazerGun : public GunWeapon {
 public:
  static constexpr float kBeamWidth = 0.25f;  // world units
  static constexpr float kHitSize = 0.5f;
  static constexpr std::array kValues{
      WeaponValueRule{"lazerSprite", EWeaponValueKind::Sprite, true},
      WeaponValueRule{"lazerWidth", EWeaponValueKind::Number, false, 0.01, 10.0},
      WeaponValueRule{"lazerHitSprite", EWeaponValueKind::Sprite},
      WeaponValueRule{"lazerHitSize", EWeaponValueKind::Number, false, 0.01, 10.0},
  };
  // Builds the beam (hidden) on the weapon; InitWeapon moves it to the muzzle.
  static Weapon* Add(engine::GameObject& root, const WeaponDataConfig& config);

  engine::Ref<LazerArm> lazerArm;
  engine::Ref<Enemy> e;  // the enemy last hit

  void InitWeapon(const WeaponDataConfig& config, WeaponArm& arm) override;
  // No target hides the beam.
  void GetTarget() override;
  // The beam on the target, the target hit, and the attack over after half a cooldown.
  void Shot() override;

  bool BeamShown() const;

 private:
  void ShowBeam(bool show);
};

}  // namespace gorvo
