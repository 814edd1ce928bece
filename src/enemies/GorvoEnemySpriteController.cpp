/*
 * Attack hands the strike to the hopping mover and turns its two callbacks into OnPerformAttack
 * and OnAttackDone, while the status methods let the base class change state first and then
 * redraw.
 */
#include "enemies/GorvoEnemySpriteController.h"

#include "enemies/Enemy.h"
#include "enemies/GorvoEnemyMover.h"

namespace gorvo {

void GorvoEnemySpriteController::Init(Enemy* owner) {
  EnemySpriteController::Init(owner);
  // Null when the owner's mover is of another type; Attack then raises neither event.
  gorvoMover = dynamic_cast<GorvoEnemyMover*>(owner->mover);
}

void GorvoEnemySpriteController::Attack() {
  running = false;
  if (!gorvoMover) return;
  gorvoMover->JumpAttack([this] { OnPerformAttack.Raise(); }, [this] { OnAttackDone.Raise(); });
}

// The status frames show at once: a hop can outlast a run frame.
void GorvoEnemySpriteController::Burn() {
  EnemySpriteController::Burn();
  ShowFirstFrame();
}

void GorvoEnemySpriteController::Freeze() {
  EnemySpriteController::Freeze();
  ShowFirstFrame();
}

void GorvoEnemySpriteController::ResetStatus() {
  EnemySpriteController::ResetStatus();
  ShowFirstFrame();
}

void GorvoEnemySpriteController::ShowFirstFrame() { ShowFrame(FramesOf(run)[0]); }

}  // namespace gorvo
