#pragma once

#include <array>
#include <vector>

#include "engine/scene/Prefab.h"
#include "player/weapons/WeaponBullet.h"
#include "player/weapons/WeaponClasses.h"

namespace gorvo::engine {
struct AudioClip;
}

namespace gorvo {

// Bursts at its first hit or at the end of its flight: every enemy within half its blast range
// is hit through the weapon, the touched one included (through the blast only). The blast range
// is the weapon's EffectHit in configured units.
class ExploseBullet : public WeaponBullet {
 public:
  static constexpr std::array kValues{
      WeaponValueRule{"hitFx", EWeaponValueKind::Effect},
      WeaponValueRule{"fxScale", EWeaponValueKind::Number, false, 0.0, 100.0},
      WeaponValueRule{"hitSfx", EWeaponValueKind::Sound},
  };
  // Adds the component and reads kValues from the row's projectile.
  static WeaponBullet* Add(engine::GameObject& root, const WeaponBulletDef& def);

  engine::Prefab hitFx;  // the blast, drawn at ExploseRange x fxScale
  float fxScale = 1.0f;
  const engine::AudioClip* hitSfx = nullptr;

  // The weapon's EffectHit in world units; 0 without a weapon.
  float ExploseRange() const;
  void Hit(Enemy* e) override;
  void OnMaxDistance() override;

 protected:
  // Reads the values an explosive projectile takes (its subclasses' factories too).
  void ReadExploseValues(const WeaponBulletDef& def);
  // Once: the blast effect and sound, the hits, then back to the pool.
  virtual void Explose();
  // The weapon whose EffectHit sizes the blast.
  virtual const Weapon* Source() const;

 private:
  std::vector<engine::Collider2D*> hits_;  // the blast's query, kept for the next one
};

}  // namespace gorvo
