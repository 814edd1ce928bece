#pragma once

#include <array>
#include <vector>

#include "engine/scene/Prefab.h"
#include "player/weapons/GunWeapon.h"
#include "player/weapons/WeaponClasses.h"

namespace gorvo::engine {
class Collider2D;
}

namespace gorvo {

// A dart gun whose hit slows the enemy and jumps, as lightning, to every other enemy within
// half its range: each takes half the damage (the same critical state) and the same slow.
class Taser_Gun : public GunWeapon {
 public:
  static constexpr float kChainRangeShare = 0.5f;
  static constexpr float kChainDamageShare = 0.5f;
  static constexpr std::array kValues{
      WeaponValueRule{"lightningPrf", EWeaponValueKind::Effect},
  };
  static Weapon* Add(engine::GameObject& root, const WeaponDataConfig& config);

  engine::Prefab lightningPrf;  // a LightningTrail template

  void OnHit(Enemy* e) override;

 private:
  std::vector<engine::Collider2D*> chain_;
};

}  // namespace gorvo
