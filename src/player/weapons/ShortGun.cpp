/*
 * Replaces the single shot with a burst of pellets that share one aim, crit roll, muzzle effect
 * and recoil.
 */
#include "player/weapons/ShortGun.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "player/weapons/WeaponArm.h"

namespace gorvo {

void ShortGun::Shot() {
  const WeaponArm* arm = currentArm.Get();
  const engine::GameObject* hand = arm ? arm->HandSlot.Get() : nullptr;
  const float aim = hand ? hand->transform().rotationZ() : transform().rotationZ();
  PlayFx();
  engine::Random& random = scene().random();
  // At least one pellet flies even when BulletNumb is 0. The + 1 makes 29 reachable, as the upper
  // bound is exclusive.
  for (int i = 0; i < std::max(BulletNumb(), 1); ++i)
    Launch(aim + static_cast<float>(random.Range(kSpreadMin, kSpreadMax + 1)), crit);
  Recoil();
}

}  // namespace gorvo
