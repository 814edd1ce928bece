/*
 * Reads the target's position once and turns the head before asking for the muzzles, so bullets
 * start where the muzzles are after the turn.
 */
#include "defences/GunTower.h"

#include "engine/scene/GameObject.h"

namespace gorvo {

void GunTower::Shot() {
  const engine::GameObject* target = Target();
  if (!target) return;
  const engine::Vec3 at = target->transform().position();
  AimHead(Direction(transform().position(), at));
  PlayAnimShot();
  PlayFxShot();
  for (size_t i = 0; i < lstFirePos.size(); ++i) {
    const engine::Vec3 muzzle = MuzzlePosition(i);
    ShotBullet(muzzle, Direction(muzzle, at));
  }
}

}  // namespace gorvo
