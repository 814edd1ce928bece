#pragma once

#include <memory>
#include <vector>

#include "combat/DamageContract.h"
#include "data/DataEnemy.h"
#include "enemies/EnemyPart.h"
#include "engine/events/Event.h"
#include "engine/scene/Prefab.h"
#include "engine/time/TimerScheduler.h"

namespace gorvo::engine {
class GameObject;
class Transform;
}  // namespace gorvo::engine

namespace gorvo {

class BossHpBar;
class EnemyAttacker;
class EnemyBehavior;
class EnemyMover;
class EnemySpriteController;

// A pooled enemy of one kind (its pooling key). It owns the numbers of its life, takes every
// damage, burn and slow, and dies once; its companions on the same object do the rest, each
// stepped by OnUpdate in a fixed order. Skills reach it through UseSkill and SkillDone and its
// two events.
class Enemy : public EnemyTarget {
 public:
  // Parts, added by the template builder (AddPart); they live and die with this enemy.
  EnemyBehavior* enemyBehavior = nullptr;
  EnemySpriteController* enemySpriteController = nullptr;
  EnemyMover* mover = nullptr;
  EnemyAttacker* attacker = nullptr;
  BossHpBar* hpBar = nullptr;
  engine::Prefab fxDie;    // where it dies, or empty
  engine::Prefab fxSpawn;  // the spawn mark where a life starts, or empty

  EnemyStats enemyStats;
  float bodySizeMin = 1.0f, bodySizeMax = 1.0f;
  bool ignoreFlashHit = false;
  bool ignorePushBack = false;
  engine::Event<> OnTakeDamage;      // after every damage taken, the killing blow included
  engine::Event<Enemy*> OnEnemyDie;  // once a life, at its death

  // This life's numbers.
  float maxHp = 0.0f, currentHp = 0.0f;
  float moveSpeed = 0.0f;
  float mass = 1.0f;
  float attackRange = 0.0f;
  float parentScale = 1.0f;  // the body size drawn for this life
  bool slowHit = false;
  float slowHitValue = 0.0f;  // percent of the speed removed while slowHit
  float moveSpeedAdd = 0.0f;  // flat bonus from skills
  DayMultipliers day;         // the day this life was started on
  // Where the enemy stood when this frame's OnUpdate began: the parts read it instead of working
  // the position out through the parent again (nothing moves the enemy until the mover does).
  engine::Vec3 framePosition;
  engine::TimerGroup burningDispose, slowHitDispose;

  virtual bool IgnoreFlashHit() const { return ignoreFlashHit; }
  virtual bool IgnorePushBack() const { return ignorePushBack; }
  float MaxHP() const { return maxHp; }
  float CurrentHp() const { return currentHp; }
  // Base plus skill bonus, less the slow while one is in force.
  float MoveSpeed() const;
  float Mass() const { return mass; }
  float AttackRange() const { return attackRange; }

  // A new life: a body size drawn from the scene's random source in [bodySizeMin,
  // bodySizeMax], the numbers for it and `day`, then the companions and the bar.
  void Init(const DayMultipliers& day) override;
  // Hit points = Hp x hpMul x size squared; attack damage = skillDamage x dmgMul x size; speed,
  // mass and range as authored.
  void InitStats();
  // Behaviour, sprite, mover, attacker, in that order.
  void OnUpdate(float t);

  // A dead enemy ignores it. Negative damage heals up to the maximum. Below 0 hit points it
  // dies, otherwise it is pushed back; the number shows and OnTakeDamage follows either way.
  void TakeDamage(float value, float pushBackForce, engine::Transform* target, bool shock, bool crit) override;
  // Once a life: not alive, the death effect, OnEnemyDie, Constant::ENEMY_DIED on the scene's
  // events, then Despawn.
  void Die();
  // Bosses survive it.
  virtual void InstanceKill() { Die(); }
  // Leaves the field without dying: burn and slow end, the registry forgets it as active, back
  // to the pool.
  void Despawn() override;

  // Five ticks of `damage`, one a second; replaces a running burn and ends any slow.
  void AddBurning(float damage);
  void StopBurn();
  // valueSlow percent off the speed for 5 s; replaces a running slow and ends any burn.
  void AddSlowHit(float valueSlow);
  void StopSlow();
  void AddMoveSpeed(float val) { moveSpeedAdd += val; }

  // Skills call these when they start and end; nothing happens on a plain enemy.
  virtual void UseSkill(bool /*ignorePushBack*/) {}
  virtual void SkillDone() {}

  // A part of type T, owned by this enemy and told of its awake and disable.
  template <typename T>
  T* AddPart() {
    auto part = std::make_unique<T>();
    T* added = part.get();
    added->Owner = this;
    parts_.push_back(std::move(part));
    if (awake_) static_cast<EnemyPart*>(added)->Awake();
    return added;
  }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  std::vector<std::unique_ptr<EnemyPart>> parts_;
  bool awake_ = false;
};

// The enemy registered for an object (a collider's), or null (a chest, an unregistered object).
Enemy* EnemyOf(const engine::GameObject* o);

}  // namespace gorvo
