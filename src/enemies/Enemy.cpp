#include "enemies/Enemy.h"

#include <any>

#include "core/common/Constant.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace gorvo {

void Enemy::TakeDamage(float value, float pushBackForce, engine::Transform* target, bool shock, bool crit) {
  if (!IsAlive()) return;
  lastHit_ = {value, pushBackForce, target ? &target->gameObject() : nullptr, shock, crit};
  ++hitsTaken_;
  OnTakeDamage.Raise();
}

void Enemy::Despawn() {
  if (EnemyRegistry* registry = EnemyRegistry::Instance()) registry->RemoveActive(*this);
  EnemyTarget::Despawn();
}

void Enemy::Die() {
  if (!isAlive) return;
  isAlive = false;
  OnEnemyDie.Raise(this);
  scene().events().Emit(Constant::ENEMY_DIED, std::any(this));
}

}  // namespace gorvo
