#pragma once

#include "enemies/EnemyPart.h"

namespace gorvo {

// Performs the enemy's attack when its behaviour says so (a perform moment of the attack
// frames, or a hopping enemy's landing). Every kind reaches the player and the buildings only
// through the enemy-side casts and their StrikeTarget.
class EnemyAttacker : public EnemyPart {
 public:
  float damage = 0.0f;  // already scaled by body size and day
  float bulletSpeed = 0.0f;
  float attackRange = 0.0f;  // the owner's skillRange
  bool isInited = false;

  virtual void Init(Enemy* owner, float damage, float bulletSpeed);
  virtual void OnUpdate(float /*t*/) {}
  // One attack.
  virtual void ExcuteSkill() = 0;

 protected:
  void OnDisable() override { isInited = false; }
};

}  // namespace gorvo
