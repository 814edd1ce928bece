/*
 * Drives the run and attack animations from timers and tells the rest of the enemy when to strike
 * and when an attack is over. Init must come before Run or Attack, since it works out the frame
 * intervals. Run and an Attack with frames each clear the `disposables` group first, so one cycle
 * replaces the other, while the flash has its own group and survives the switch. Frames pass
 * through ShowFrame, which applies the status tint and waits for a flash to end.
 */
#include "enemies/EnemySpriteController.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyBehavior.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "util/Helper.h"

namespace gorvo {
namespace {

const engine::Vec3 kDown{0.0f, -1.0f, 0.0f};

// Falls back to the normal frames when a status has none. The callers' index is bounded by
// front.normal's size, so a status or back list must be at least as long as that one.
const std::vector<std::string>& ForStatus(const FrameSets& sets, EStatus status) {
  switch (status) {
    case EStatus::Burn:
      return sets.burn.empty() ? sets.normal : sets.burn;
    case EStatus::Cool:
      return sets.cool.empty() ? sets.normal : sets.cool;
    case EStatus::Normal:
      break;
  }
  return sets.normal;
}

}  // namespace

void EnemySpriteController::Awake() {
  disposables.Bind(scene().timers());
  flashDispose_.Bind(scene().timers());
}

const engine::Vec3& EnemySpriteController::dirRun() const { return Owner->enemyBehavior->DirMove(); }

void EnemySpriteController::Init(Enemy* owner) {
  Owner = owner;
  Owner->OnTakeDamage.Remove(this);
  Owner->OnTakeDamage.Add(this, [this] { TakeDamage(); });
  // 0.8 seconds over 8 frames gives 0.1 seconds a frame.
  runInterval = runAnimPlayTime / static_cast<float>(run.front.normal.size());
  attackInterval = attack.front.normal.empty() ? 0.0f : attackAnimTime / static_cast<float>(attack.front.normal.size());
  running = false;
  // The status is reset before the first frame is shown, because ShowFrame takes its colour from
  // it.
  ResetStatus();
  idRun = 0;
  ShowFrame(run.front.normal[0]);
  Face(kDown);
}

void EnemySpriteController::Run() {
  running = true;
  // Also drops perform moments of an attack that have not come yet.
  disposables.Dispose();
  disposables.Every(runInterval, [this] { RunAnim(); });
}

void EnemySpriteController::RunAnim() {
  // idRun is not reset by Run, so walking resumes at the frame where it stopped.
  idRun = (idRun + 1) % static_cast<int>(run.front.normal.size());
  ShowFrame(FramesOf(run)[static_cast<size_t>(idRun)]);
  Face(dirRun());
}

void EnemySpriteController::Attack() {
  running = false;
  if (attack.front.normal.empty()) {
    disposables.After(0.0, [this] { OnPerformAttack.Raise(); });
    return;
  }
  disposables.Dispose();
  idAttack = 0;
  // The first attack frame appears one interval from now: 6 frames in 0.6 seconds show at 0.1 to
  // 0.6, and the last coincides with the end of the attack.
  disposables.Every(attackInterval, [this] { AttackAnim(); });
  for (float moment : attackPerformTime) {
    if (moment > attackAnimTime) {
      engine::Log::Error("Invalid Input Perform Time");
      // The moments are expected in rising order: the first one past the end stops the loop, and
      // entries after it are not scheduled.
      break;
    }
    disposables.After(moment, [this] { OnPerformAttack.Raise(); });
  }
}

void EnemySpriteController::AttackAnim() {
  const int count = static_cast<int>(attack.front.normal.size());
  if (idAttack >= count) return;  // the cycle has ended and nobody started another
  ShowFrame(FramesOf(attack)[static_cast<size_t>(idAttack)]);
  TurnGun();
  Face(dirRun());
  // Raising comes last because a handler may call Attack or Run, which dispose this timer; Attack
  // also sets idAttack back to 0.
  if (++idAttack == count) OnAttackDone.Raise();
}

void EnemySpriteController::TurnGun() {
  const engine::Vec3& dir = dirRun();
  if (gunTransform && dir.SqrMagnitude() > 0.0f) gunTransform->transform().SetLocalRotationZ(Helper::Get2DAngle(dir));
}

void EnemySpriteController::OnUpdate(float) { spr->SetSortingOrder(Helper::GetSorting(Owner->framePosition)); }

void EnemySpriteController::TakeDamage() {
  if (Owner->IgnoreFlashHit() || flashSprite.empty() || !Owner->gameObject()->activeInHierarchy()) return;
  flashing_ = true;
  spr->SetSprite(flashSprite);
  spr->SetColor(engine::Color::White());
  // A new hit restarts the flash time: hits at 0 and 0.05 seconds with a flashTime of 0.08 end the
  // flash at 0.13.
  flashDispose_.Dispose();
  flashDispose_.After(flashTime, [this] {
    flashing_ = false;
    // The cycle kept updating shown_ during the flash, so this shows its current frame, not the
    // one from the moment of the hit.
    if (shown_) ShowFrame(*shown_);
  });
}

void EnemySpriteController::OnDisable() {
  engine::TweenManager& tweens = scene().tweens();
  if (spr) tweens.KillTarget(*spr->gameObject());
  // The mover's push-back tween runs on this object and stops here too.
  tweens.KillTarget(*Owner->gameObject());
  Owner->OnTakeDamage.Remove(this);
  disposables.Dispose();
  flashDispose_.Dispose();
  // The timer that would clear the flag has just been disposed; left set, it would hold back the
  // frames of the next life.
  flashing_ = false;
}

const std::vector<std::string>& EnemySpriteController::FramesOf(const CycleFrames& cycle) const {
  const bool back = animType == EAnimType::FrontBack && dirRun().y > 0.0f && !cycle.back.normal.empty();
  return ForStatus(back ? cycle.back : cycle.front, currentStatus);
}

engine::Color EnemySpriteController::StatusColor() const {
  // Status frames carry their own look; without them the normal frames take the tint.
  switch (currentStatus) {
    case EStatus::Burn:
      // The run cycle's front set decides the tint for attack and back frames as well.
      return run.front.burn.empty() ? burnTint : engine::Color::White();
    case EStatus::Cool:
      return run.front.cool.empty() ? coolTint : engine::Color::White();
    case EStatus::Normal:
      break;
  }
  return engine::Color::White();
}

void EnemySpriteController::ShowFrame(const std::string& frame) {
  // Keeps a pointer, not a copy: the string must live on in the run or attack lists, which
  // therefore must not change while frames are shown.
  shown_ = &frame;
  if (flashing_) return;
  spr->SetSprite(frame);
  spr->SetColor(StatusColor());
}

void EnemySpriteController::Face(engine::Vec3 dir) {
  switch (animType) {
    case EAnimType::LeftRight:
      spr->SetFlipX(dir.x < 0.0f);
      break;
    case EAnimType::TopDown:
      // Zero direction, on top of the player, has no angle, so the icon keeps its last one.
      if (dir.SqrMagnitude() > 0.0f) iconTransform->transform().SetLocalRotationZ(Helper::Get2DAngle(dir));
      break;
    case EAnimType::FrontBack:
      break;  // the back frames do it
  }
}

}  // namespace gorvo
