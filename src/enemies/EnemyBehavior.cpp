/*
 * Switches an enemy between walking and attacking by what is in reach. Init subscribes to the
 * sprite controller's two events and starts the run cycle; while that runs, OnUpdate re-aims and
 * may start an attack, after which OnAttackDone decides what follows. dirMove is the shared
 * result: the mover walks along it and the sprite controller faces it.
 */
#include "enemies/EnemyBehavior.h"

#include "combat/DamageContract.h"
#include "combat/TargetSearch.h"
#include "core/common/GameFlow.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAttacker.h"
#include "enemies/EnemySpriteController.h"
#include "engine/scene/Transform.h"

namespace gorvo {
namespace {

constexpr float kSamePlace = 1e-5f;

}  // namespace

bool EnemyBehavior::running() const { return Owner->enemySpriteController->Running(); }

void EnemyBehavior::Init(Enemy* owner) {
  Owner = owner;
  EnemySpriteController& sprite = *owner->enemySpriteController;
  // Removing first keeps one subscription per event if Init runs again without OnDisable in
  // between; a second one would run the attacker twice for one perform moment.
  sprite.OnPerformAttack.Remove(this);
  sprite.OnAttackDone.Remove(this);
  sprite.OnPerformAttack.Add(this, [this] { OnPerformAttack(); });
  sprite.OnAttackDone.Add(this, [this] { OnAttackDone(); });
  dirMove = {0.0f, -1.0f, 0.0f};  // a new life starts walking down, whatever the last one faced
  inited = true;
  Run();
}

void EnemyBehavior::OnUpdate(float) {
  // running() is false during an attack, so a cycle in progress is not restarted from here.
  if (CurrentGameState() != GameState::Gameplay || !inited || !running()) return;
  if (CheckTargetFrom(Owner->framePosition)) Attack();
}

bool EnemyBehavior::CheckTargetFrom(engine::Vec3 pos) {
  dirMove = {0.0f, -1.0f, 0.0f};
  if (Helper::BarrierInRange(pos, Owner->AttackRange(), Owner->flyingEnemy)) return true;
  if (!Helper::PlayerInRange(pos, Owner->enemyStats.chaseRange)) return false;
  const engine::Vec3 toPlayer = PlayerUnit::Instance()->transform().position() - pos;
  const float length = toPlayer.Magnitude();
  // An offset of (3, 4) has length 5 and gives (0.6, 0.8); at nearly zero length the division is
  // skipped. The aim stays on the player even when the next line returns false, which is how the
  // chase works.
  dirMove = length > kSamePlace ? toPlayer / length : engine::Vec3{};
  return Helper::PlayerInRange(pos, Owner->AttackRange());
}

void EnemyBehavior::Run() { Owner->enemySpriteController->Run(); }

void EnemyBehavior::Attack() { Owner->enemySpriteController->Attack(); }

void EnemyBehavior::OnPerformAttack() { Owner->attacker->ExcuteSkill(); }

void EnemyBehavior::OnAttackDone() {
  if (CheckTarget())
    Attack();
  else
    Run();
}

void EnemyBehavior::OnDisable() {
  inited = false;
  Owner->enemySpriteController->OnPerformAttack.Remove(this);
  Owner->enemySpriteController->OnAttackDone.Remove(this);
}

}  // namespace gorvo
