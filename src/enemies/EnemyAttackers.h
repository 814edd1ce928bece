#pragma once

// The attacker kinds: a blow, a volley, a suicide blast and blasts on death.

#include <vector>

#include "enemies/EnemyAttacker.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"

namespace gorvo::engine {
struct AudioClip;
class GameObject;
}  // namespace gorvo::engine

namespace gorvo {

// A circle strike of the attack range around the enemy.
class MeleAttacker : public EnemyAttacker {
 public:
  engine::Prefab fxHit;  // at the enemy, scaled by the range; may be empty
  const engine::AudioClip* sfxHit = nullptr;

  void ExcuteSkill() override;
};

// One bullet per fire point, along the fire point's x axis: the points turn with the enemy's
// aim, so the volley leaves toward its target.
class RangeAttacker : public EnemyAttacker {
 public:
  engine::Prefab bulletPrefabs;
  std::vector<engine::Ref<engine::GameObject>> firePos;
  engine::Prefab fxShot;  // may be empty

  void ExcuteSkill() override;
};

// Blows up in its attack range and dies by it; killed before its attack, it does not blow up.
class ExploseAttacker : public EnemyAttacker {
 public:
  engine::Prefab fxExplose;
  float fxScale = 1.0f;

  void ExcuteSkill() override;
};

// Its attack is its death, and every death (by its attack, the player's weapons or the kill
// zone) blows up in its attack range.
class DeadExploseAttacker : public EnemyAttacker {
 public:
  engine::Prefab fxDie;
  float fxScale = 1.0f;

  void Init(Enemy* owner, float damage, float bulletSpeed) override;
  void ExcuteSkill() override;
  virtual void OnOwnerDie(Enemy* e);
  virtual void ExcuteDeadSkill();

 protected:
  void OnDisable() override;
};

// A death blast that also reaches the buildings within half of exploseRange.
class EnemyDeadExplose : public DeadExploseAttacker {
 public:
  engine::Prefab exploseFx;
  float exploseRange = 0.0f;

  void ExcuteDeadSkill() override;
};

}  // namespace gorvo
