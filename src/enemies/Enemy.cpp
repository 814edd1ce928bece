#include "enemies/Enemy.h"

#include "engine/scene/GameObject.h"

namespace gorvo {

void Enemy::TakeDamage(float value, float pushBackForce, engine::Transform* target, bool shock, bool crit) {
  if (!IsAlive()) return;
  lastHit_ = {value, pushBackForce, target ? &target->gameObject() : nullptr, shock, crit};
  ++hitsTaken_;
  OnTakeDamage.Raise();
}

}  // namespace gorvo
