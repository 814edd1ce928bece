#include "enemies/GorvoEnemyMover.h"

#include <utility>

#include "enemies/Enemy.h"
#include "enemies/EnemyBehavior.h"
#include "enemies/EnemySpriteController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace gorvo {

void GorvoEnemyMover::Init(Enemy* e) {
  icon->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  icon->transform().SetLocalPosition({});
  EnemyMover::Init(e);
  onJumpingTween = false;
  cachedFrame = false;
  hop_ = {};
}

void GorvoEnemyMover::UpdateMove(float) {
  if (cachedFrame) {
    cachedFrame = false;
    return;
  }
  if (onJumpingTween) return;
  StopIcon();
  onJumpingTween = true;
  engine::TweenManager& tweens = scene().tweens();
  const engine::Vec3 to = Owner->transform().position() + dirMove() * (timeJumpMove * Owner->MoveSpeed());
  hop_ = tweens.Move(*Owner->gameObject(), to, timeJumpMove).SetEase(curveMove).OnComplete([this] {
    onJumpingTween = false;
    cachedFrame = true;
    Owner->enemyBehavior->OnPerformAttack();
  });
  tweens.LocalJump(*icon, {}, forceJumpMove, 1, timeJumpMove).SetEase(curveJump);
  const float half = timeJumpMove * 0.5f;
  tweens.Scale(*icon, {kSquash, kSquash, 1.0f}, half).SetEase(scaleCurve).SetLoops(2, engine::LoopType::Yoyo);
  Mirror();
}

void GorvoEnemyMover::JumpAttack(std::function<void()> performAttack, std::function<void()> attackDone) {
  engine::TweenManager& tweens = scene().tweens();
  // A hop still in the air gives way to the lunge.
  tweens.Kill(hop_);
  onJumpingTween = false;
  Mirror();
  StopIcon();
  // Kept here so the tweens' callbacks capture only `this`: a lunge allocates nothing.
  performAttack_ = std::move(performAttack);
  attackDone_ = std::move(attackDone);
  lungeFrom_ = Owner->transform().position();
  tweens.Move(*Owner->gameObject(), lungeFrom_ + dirMove() * distanceAttack, timeAttack)
      .SetEase(curveAttack)
      .OnComplete([this] {
        scene().tweens().Move(*Owner->gameObject(), lungeFrom_, timeReturn).OnComplete([this] {
          if (attackDone_) attackDone_();
        });
        if (performAttack_) performAttack_();
      });
  tweens.Scale(*icon, {kSquash, kSquash, 1.0f}, timeAttack).SetEase(curveAttack).OnComplete([this] {
    scene().tweens().Scale(*icon, {1.0f, 1.0f, 1.0f}, timeReturn);
  });
}

void GorvoEnemyMover::Mirror() { Owner->enemySpriteController->spr->SetFlipX(dirMove().x < 0.0f); }

void GorvoEnemyMover::StopIcon() { scene().tweens().KillTarget(*icon); }

void GorvoEnemyMover::OnDisable() {
  EnemyMover::OnDisable();
  scene().tweens().KillTarget(*gameObject());
  if (icon) StopIcon();
}

}  // namespace gorvo
