#pragma once

#include <array>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Prefab.h"
#include "player/weapons/GunWeapon.h"
#include "player/weapons/WeaponClasses.h"

namespace gorvo {

// A gun that fires a ray instead of a projectile: every enemy on the muzzle's line within 1.5
// times the range is hit at once, and a photon streak flies along the line to show it. No
// muzzle flash.
class PhotonGun : public GunWeapon {
 public:
  static constexpr float kRayRangeFactor = 1.5f;
  static constexpr std::array kValues{
      WeaponValueRule{"btPref", EWeaponValueKind::Template},
      WeaponValueRule{"bulletSpeed", EWeaponValueKind::Number, false, 0.1, 1000.0},
  };
  static Weapon* Add(engine::GameObject& root, const WeaponDataConfig& config);

  engine::Prefab btPref;  // a PhotonTrail template

  using GunWeapon::ShotBullet;
  void ShotBullet(bool isCrit) override;

 private:
  std::vector<engine::RaycastHit2D> rayHits_;
};

}  // namespace gorvo
