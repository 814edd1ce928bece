/*
 * Spawns the flash at the muzzle and turns it to the muzzle's angle; without an effect or a muzzle
 * it shows nothing.
 */
#include "player/weapons/GunWeapon.h"

#include "combat/SpawnHelpers.h"
#include "pickups/AnimationEffect.h"

namespace gorvo {

void GunWeapon::PlayFx() {
  const engine::GameObject* muzzle = firePos.Get();
  if (!gunFx || !muzzle) return;
  if (AnimationEffect* fx = Helper::SpawnEffect(gunFx, muzzle->transform().position(), nullptr, fxScale))
    fx->transform().SetRotationZ(muzzle->transform().rotationZ());
}

}  // namespace gorvo
