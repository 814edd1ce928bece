/*
 * Moves the enemy in two ways: UpdateMove writes a new position on each walking update, and
 * OnTakeHit starts a push-back tween. The direction comes from the behaviour and the permission to
 * walk from the sprite controller, so both must be in place before updates begin. movingOnTween
 * suspends both kinds of movement.
 */
#include "enemies/EnemyMover.h"

#include "combat/DamageContract.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBehavior.h"
#include "enemies/EnemySpriteController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "presentation/MapController.h"

namespace gorvo {

void EnemyMover::Init(Enemy* e) {
  movingOnTween = false;
  pushBackTween = {};
  Owner = e;
  isInited = true;
}

bool EnemyMover::running() const { return Owner->enemySpriteController->Running(); }

engine::Vec3 EnemyMover::dirMove() const {
  const engine::Vec3 dir = Owner->enemyBehavior->DirMove();
  return {dir.x, dir.y, 0.0f};
}

void EnemyMover::OnUpdate(float t) {
  const PlayerUnit* player = PlayerUnit::Instance();
  if (!Owner->isActiveAndEnabled() || !isInited || movingOnTween || !running() || !player || !player->isAlive) return;
  UpdateMove(t);
}

void EnemyMover::UpdateMove(float t) {
  Owner->transform().SetPosition(Owner->framePosition + dirMove() * (Owner->MoveSpeed() * t));
}

void EnemyMover::OnTakeHit(float pushBackForce, engine::Transform* target) {
  if (!isInited || Owner->IgnorePushBack()) return;
  if (!target) {
    PlayerUnit* player = PlayerUnit::Instance();
    if (!player) return;
    target = &player->transform();
  }
  if (movingOnTween) return;
  // Force 40 on mass 2 gives 40 / 2 / 10 = 2 units, covered in 2 / 20 = 0.1 seconds.
  const float distance = pushBackForce / Owner->Mass() / kPushBackDivisor;
  const float duration = distance / kPushBackSpeed;
  // The 0.01 second minimum equals 0.2 units. Written as a negation, the test also rejects NaN,
  // which zero force on zero mass would give.
  if (!(duration > kMinPushBackSeconds)) return;
  engine::TweenManager& tweens = scene().tweens();
  // This comes before the position is read, so the new push starts where the finished one ended.
  tweens.Kill(pushBackTween, true);
  const engine::Vec3 from = Owner->transform().position();
  engine::Vec3 away = from - target->position();
  away.z = 0.0f;
  const float length = away.Magnitude();
  // Scaling by distance / length normalises and stretches in one step; on the very same spot there
  // is no direction, and the end stays at the start.
  engine::Vec3 end = length > 0.0f ? from + away * (distance / length) : from;
  if (const MapController* map = MapController::Instance()) end = map->ClampInMap(end);
  end.z = from.z;
  pushBackTween = tweens.Move(*Owner->gameObject(), end, duration).SetEase(engine::Ease::OutCirc);
}

}  // namespace gorvo
