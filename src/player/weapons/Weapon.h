#pragma once

#include <string>

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/TimerScheduler.h"

namespace gorvo::engine {
struct AudioClip;
class GameObject;
class SpriteRenderer;
}  // namespace gorvo::engine

namespace gorvo {

class Enemy;
class WeaponArm;
class WeaponRange;
struct WeaponDataConfig;

// The base of every weapon: a component on the root of a weapon template, held by one arm.
// It finds the nearest enemy in its range every frame it is ready, attacks, and waits out its
// cooldown; what an attack does is its subclass's PerformAttack. Hits come back through OnHit,
// where subclasses add their effects. Weapons are made and destroyed per day, never pooled.
class Weapon : public engine::Component {
 public:
  engine::Ref<WeaponRange> weaponRange;  // its own object, moved under the player at InitWeapon
  engine::Ref<engine::SpriteRenderer> icon;
  const engine::AudioClip* attackSfx = nullptr;

  std::string WeaponName;
  float damageBase = 0.0f, attackSpeedBase = 1.0f, rangeBase = 0.0f, critBase = 0.0f, pushBackBase = 0.0f,
        noiseAngle = 0.0f;
  int bulletNumbBase = 1, piecrcingBase = 0, effectHitBase = 0;
  float burnShare = 0.0f;  // burning ground's damage per second as a share of Damage

  bool attackCooling = false;
  engine::Ref<engine::GameObject> target;  // the enemy of the current attack
  engine::Ref<WeaponArm> currentArm;
  bool crit = false;
  // The weapon's own timers (cooldown, motions, delayed strikes): cancelled when it goes.
  engine::TimerGroup weaponDispose;

  virtual bool CannotAttack() const { return attackCooling; }
  // damageBase x the run's PlayerDamageMulti x the player's GlobalDmgUpgrade, doubled while crit.
  virtual float Damage() const;
  virtual float AttackSpeed() const { return attackSpeedBase; }
  virtual float AttackRange() const { return rangeBase; }
  // AttackRange in world units (over the player's rangeRatio).
  virtual float UnitRange() const;
  virtual int BulletNumb() const { return bulletNumbBase; }
  virtual int Piercing() const { return piecrcingBase; }
  virtual int EffectHit() const { return effectHitBase; }
  // Takes the row's name and stats, sits in the arm's hand and sends its range probe to the player.
  virtual void InitWeapon(const WeaponDataConfig& config, WeaponArm& arm);

  // Starts the cooldown and, while the day is played and the player lives, announces
  // ON_PERFORM_ATTACK and performs the attack.
  virtual void Attack();
  // The attack itself.
  virtual void PerformAttack() = 0;
  virtual void GetTarget();
  // A hit landed on `e`: status effects of the subclasses (CheckEffect). A missing enemy is
  // logged as "Null Enemy"; a dead one gets nothing.
  virtual void OnHit(Enemy* e);
  virtual void CheckEffect(Enemy* /*e*/) {}
  // The arm returns to rest and the sprite shows again.
  virtual void AttackDone();

  float PushBack() const { return pushBackBase; }
  engine::GameObject* weaponTarget() const { return target.Get(); }
  float attackCooldown() const { return 1.0f / AttackSpeed(); }
  // Where the current target stands (the weapon's own position without one).
  engine::Vec3 TargetPosition() const;
  // Weapons are not pooled: the object is destroyed.
  void Despawn();

 protected:
  void Awake() override;
  // Per frame: while ready, keep the sprite upright, look for a target and attack it.
  void Update() override;
  // Its tweens and those of its arm and hand stop, its timers are cancelled and its range
  // probe goes with it.
  void OnDisable() override;
  void KeepUpright();
};

}  // namespace gorvo
