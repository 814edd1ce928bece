#pragma once

#include <array>

#include "engine/tween/Ease.h"
#include "player/weapons/WeaponBullet.h"
#include "player/weapons/WeaponClasses.h"

namespace gorvo {

// Grows from startScale to endScale over its flight, along scaleCurve; its trigger grows with it.
class ScaleBullet : public WeaponBullet {
 public:
  static constexpr std::array kValues{
      WeaponValueRule{"startScale", EWeaponValueKind::Number, false, 0.01, 100.0},
      WeaponValueRule{"endScale", EWeaponValueKind::Number, false, 0.01, 100.0},
      WeaponValueRule{"scaleCurve", EWeaponValueKind::Ease},
  };
  static WeaponBullet* Add(engine::GameObject& root, const WeaponBulletDef& def);

  float startScale = 1.0f;
  float endScale = 4.0f;
  engine::Ease scaleCurve = engine::Ease::Linear;

  void ShotBullet() override;
};

}  // namespace gorvo
