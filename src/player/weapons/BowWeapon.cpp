/*
 * Looses its arrows one by one, each with its own effect and launch, around the hand's angle.
 */
#include "player/weapons/BowWeapon.h"

#include <algorithm>

#include "player/weapons/WeaponArm.h"

namespace gorvo {

float BowWeapon::FanAngle(float aim, int n, int i) {
  if (n < 2) return aim;
  // Three arrows about 90 spread over 30 degrees: 75, 90, 105. From n = 10 the cap narrows the
  // gaps.
  const float spread = std::clamp(static_cast<float>(n - 1) * 15.0f, 0.0f, 120.0f);
  return aim - spread / 2.0f + static_cast<float>(i) * spread / static_cast<float>(n - 1);
}

void BowWeapon::Shot() {
  const WeaponArm* arm = currentArm.Get();
  const engine::GameObject* hand = arm ? arm->HandSlot.Get() : nullptr;
  const float aim = hand ? hand->transform().rotationZ() : transform().rotationZ();
  const int n = BulletNumb();
  // One arrow flies even when BulletNumb is 0.
  for (int i = 0; i < std::max(n, 1); ++i) ShotArrow(crit, FanAngle(aim, n, i));
}

void BowWeapon::ShotArrow(bool isCrit, float angle) {
  PlayFx();
  Launch(angle, isCrit);
}

}  // namespace gorvo
