/*
 * Strikes from the list its own search fills: FindTarget stores the colliders in range and Shot
 * walks them. They are raw pointers, so Shot must follow a FindTarget of the same tick.
 */
#include "defences/LightningTower.h"

#include "combat/TargetSearch.h"
#include "enemies/Enemy.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "pickups/LightningTrail.h"

namespace gorvo {
namespace {

constexpr size_t kCrowd = 64;  // colliders in range a tick without growing the list

}  // namespace

void LightningTower::Awake() {
  Tower::Awake();
  inRange_.reserve(kCrowd);
}

bool LightningTower::FindTarget() {
  EnemyCollidersIn(scene(), transform().position().xy(), UnitRange(), inRange_);
  target_ = inRange_.empty() ? nullptr : inRange_.front()->gameObject();
  return !inRange_.empty();
}

void LightningTower::Shot() {
  PlayAnimShot();
  PlayFxShot();
  const engine::Vec3 from = MuzzlePosition(0);
  for (const engine::Collider2D* collider : inRange_) {
    Enemy* enemy = EnemyOf(collider->gameObject());
    // The query returns colliders, not living enemies, so those without an Enemy or already dead
    // are passed over here.
    if (!enemy || !enemy->IsAlive()) continue;
    OnHit(enemy);
    DrawLightning(lightningPrf, transform().position(), from, enemy->transform().position());
  }
}

}  // namespace gorvo
