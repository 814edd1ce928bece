/*
 * Runs an enemy's life from Init to Die or Despawn. Init draws the body size, derives the numbers
 * from it and restarts the companions; OnUpdate then steps those each frame. Damage from hits and
 * burn ticks goes through TakeDamage, which may call Die, and Die ends in Despawn. Burn and slow
 * exclude each other because they share one status look on the sprite.
 */
#include "enemies/Enemy.h"

#include <algorithm>
#include <any>

#include "combat/SpawnHelpers.h"
#include "core/common/Constant.h"
#include "enemies/BossHpBar.h"
#include "enemies/EnemyAttacker.h"
#include "enemies/EnemyBehavior.h"
#include "enemies/EnemyMover.h"
#include "enemies/EnemySpriteController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "pickups/PickupSpawns.h"

namespace gorvo {
namespace {

constexpr double kBurnTick = 1.0;  // seconds between burn damage
constexpr double kBurnTime = 5.1;  // just past the fifth tick
constexpr double kSlowTime = 5.0;
// Who may watch one enemy's death at once: its own attacker, the zones its skill has placed,
// bombs stuck to it.
constexpr size_t kDeathWatchers = 4;

}  // namespace

engine::Scene& EnemyPart::scene() const { return Owner->scene(); }

void Enemy::Awake() {
  EnemyTarget::Awake();
  burningDispose.Bind(scene().timers());
  slowHitDispose.Bind(scene().timers());
  OnEnemyDie.Reserve(kDeathWatchers);
  // Parts added before this point are woken by the loop below, later ones by AddPart, so each
  // wakes once.
  awake_ = true;
  for (const auto& part : parts_) part->Awake();
}

void Enemy::OnDisable() {
  for (const auto& part : parts_) part->OnDisable();
  EnemyTarget::OnDisable();
}

float Enemy::MoveSpeed() const {
  const float speed = moveSpeed + moveSpeedAdd;
  // A base of 2 plus a bonus of 1, slowed by 40, gives 3 x 60 / 100 = 1.8. The bonus is slowed as
  // well.
  return slowHit ? speed * (100.0f - slowHitValue) / 100.0f : speed;
}

void Enemy::Init(const DayMultipliers& dayOfLife) {
  day = dayOfLife;
  // Drawn before InitStats, which scales hit points and damage by it.
  parentScale = scene().random().Range(bodySizeMin, bodySizeMax);
  transform().SetLocalScale({parentScale, parentScale, parentScale});
  InitStats();
  enemySpriteController->Init(this);
  enemyBehavior->Init(this);
  isAlive = true;
  slowHit = false;
  // The bar reads the owner's hit points on later hits, so it joins once the stats are set.
  hpBar->Init(this);
  if (fxSpawn)
    if (auto* mark = Helper::Spawn(fxSpawn, transform().position()))
      mark->transform().SetLocalScale({parentScale, parentScale, parentScale});
}

void Enemy::InitStats() {
  // With Hp 100, hpMul 2 and size 1.2 this gives 100 x 2 x 1.44 = 288, whereas damage grows only
  // by 1.2.
  maxHp = currentHp = enemyStats.Hp * day.hpMul * parentScale * parentScale;
  moveSpeed = enemyStats.MoveSpeed;
  moveSpeedAdd = 0.0f;
  mass = enemyStats.weight;
  mover->Init(this);
  attacker->Init(this, enemyStats.Skills.skillDamage * day.dmgMul * parentScale, enemyStats.Skills.skillBulletSpeed);
  attackRange = enemyStats.Skills.skillRange;
}

void Enemy::OnUpdate(float t) {
  framePosition = transform().position();
  enemyBehavior->OnUpdate(t);
  enemySpriteController->OnUpdate(t);
  mover->OnUpdate(t);
  attacker->OnUpdate(t);
}

void Enemy::TakeDamage(float value, float pushBackForce, engine::Transform* target, bool /*shock*/, bool crit) {
  if (!IsAlive()) return;
  // The cap matters for healing: a value of -20 at 95 of 100 gives 100, not 115.
  currentHp = std::min(currentHp - value, maxHp);
  if (currentHp < 0.0f)
    Die();
  else if (mover)
    mover->OnTakeHit(pushBackForce, target);
  // After a killing blow, Die has already despawned the enemy by the time this and the event run,
  // so listeners must cope with an owner that has left the field.
  Helper::ShowTextDamage(value, transform().position(), crit ? ETextDamageType::Crit : ETextDamageType::Hit);
  OnTakeDamage.Raise();
}

void Enemy::Die() {
  if (!isAlive) return;
  // Cleared before anyone is told, so a listener that hurts or kills this enemy again is turned
  // away and the death is not announced twice.
  isAlive = false;
  if (fxDie) {
    const engine::Vec3 at = transform().position();
    if (auto* fx = Helper::Spawn(fxDie, at)) {
      // A turning body leaves its remains turned with it.
      const bool turned = enemySpriteController && enemySpriteController->animType == EAnimType::TopDown;
      fx->transform().SetRotationZ(turned ? enemySpriteController->iconTransform->transform().rotationZ() : 0.0f);
      fx->transform().SetLocalScale({parentScale, parentScale, parentScale});
    }
  }
  // Raised before Despawn, while the enemy still stands where it died: death blasts read its
  // position, and a disable would unsubscribe them.
  OnEnemyDie.Raise(this);
  scene().events().Emit(Constant::ENEMY_DIED, std::any(this));
  Despawn();
}

void Enemy::Despawn() {
  StopBurn();
  StopSlow();
  if (EnemyRegistry* registry = EnemyRegistry::Instance()) registry->RemoveActive(*this);
  EnemyTarget::Despawn();
}

void Enemy::AddBurning(float damage) {
  if (!IsAlive()) return;
  // Both stops reset the sprite's status, so they have to come before Burn sets the new look.
  StopBurn();
  StopSlow();
  // Ticks fall at 1, 2, 3, 4 and 5 s, so damage 3 takes 15 in all. A fatal tick reaches StopBurn
  // through Die and Despawn, disposing the group from inside its own callback.
  burningDispose.Every(kBurnTick, [this, damage] { TakeDamage(damage, 0.0f, nullptr, false, false); });
  burningDispose.After(kBurnTime, [this] { StopBurn(); });
  if (enemySpriteController) enemySpriteController->Burn();
}

void Enemy::StopBurn() {
  burningDispose.Dispose();
  if (enemySpriteController) enemySpriteController->ResetStatus();
}

void Enemy::AddSlowHit(float valueSlow) {
  if (!IsAlive()) return;
  StopBurn();
  // StopSlow clears slowHit, so it must run before the new slow is set.
  StopSlow();
  slowHit = true;
  slowHitValue = valueSlow;
  slowHitDispose.After(kSlowTime, [this] { StopSlow(); });
  if (enemySpriteController) enemySpriteController->Freeze();
}

void Enemy::StopSlow() {
  slowHit = false;
  slowHitDispose.Dispose();
  if (enemySpriteController) enemySpriteController->ResetStatus();
}

Enemy* EnemyOf(const engine::GameObject* o) { return o ? dynamic_cast<Enemy*>(Helper::GetEnemy(o)) : nullptr; }

}  // namespace gorvo
