#pragma once

#include "engine/scene/Prefab.h"
#include "player/weapons/RangeWeapon.h"

namespace gorvo {

// A ranged weapon with a muzzle flash.
class GunWeapon : public RangeWeapon {
 public:
  engine::Prefab gunFx;
  float fxScale = 1.0f;

  using RangeWeapon::PlayFx;
  // The flash at the muzzle, along its x axis.
  void PlayFx() override;
};

}  // namespace gorvo
