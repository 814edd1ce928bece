#pragma once

#include <array>

#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "player/weapons/WeaponBullet.h"
#include "player/weapons/WeaponClasses.h"

namespace gorvo::engine {
class SpriteRenderer;
}

namespace gorvo {

// A bottle that turns as it flies and bursts into fire at its first hit or where its flight
// ends. The fire burns the weapon's EffectHit seconds: every enemy standing in it takes the
// weapon's Damage x its burnShare when it catches and every second after (no push-back), then
// it dies down and leaves a scorch mark.
class MolotovBullet : public WeaponBullet {
 public:
  static constexpr float kBurnInterval = 1.0f;  // seconds between the fire's damage
  static constexpr std::array kValues{
      WeaponValueRule{"rotateAngle", EWeaponValueKind::Number, false, -36'000.0, 36'000.0},
      WeaponValueRule{"exploseFx", EWeaponValueKind::Effect},
      WeaponValueRule{"fireFx", EWeaponValueKind::Effect},
      WeaponValueRule{"fadeFx", EWeaponValueKind::Effect},
      WeaponValueRule{"groundFx", EWeaponValueKind::Effect},
  };
  static WeaponBullet* Add(engine::GameObject& root, const WeaponBulletDef& def);

  engine::Ref<engine::SpriteRenderer> icon;  // the bottle
  float rotateAngle = 0.0f;                  // degrees turned over the flight
  engine::Prefab exploseFx;                  // the burst
  engine::Prefab fireFx;                     // the burning loop, one unit wide at scale 1
  engine::Prefab fadeFx;                     // the fire dying down
  engine::Prefab groundFx;                   // the mark it leaves
  bool explosed = false;                     // burning: hits do nothing more

  void ShotBullet() override;
  void Hit(Enemy* e) override;
  void OnMaxDistance() override;
  // The effects' scale: UnitRange x 0.5.
  float FxScale() const;
  // How far the fire reaches: the radius of the fire drawn at FxScale.
  float BurnRadius() const { return FxScale() * 0.5f; }

 protected:
  void OnSpawn() override;

 private:
  void StartBurn();
  // One second of fire on everything standing in it.
  void CastDamage();
  void TimeOut();
};

}  // namespace gorvo
