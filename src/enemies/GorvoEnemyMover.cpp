/*
 * Tweens carry the enemy's root along the ground while separate tweens on the icon draw the arc
 * and the squash. UpdateMove starts a hop only when none is running, and the landing sets the rest
 * frame and tells the behaviour to attack. JumpAttack cancels such a hop, then chains a tween out
 * and a tween back, reporting both moments through the stored callbacks.
 */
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
  hopTween_ = {};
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
  // Direction and speed are fixed at take-off: at speed 2 and a hop of 0.5 s the target lies
  // dirMove() * 1 away.
  const engine::Vec3 to = Owner->framePosition + dirMove() * (hop.timeJumpMove * Owner->MoveSpeed());
  hopTween_ = tweens.Move(*Owner->gameObject(), to, hop.timeJumpMove).SetEase(hop.curveMove).OnComplete([this] {
    onJumpingTween = false;
    cachedFrame = true;
    Owner->enemyBehavior->OnPerformAttack();
  });
  tweens.LocalJump(*icon, {}, hop.forceJumpMove, 1, hop.timeJumpMove).SetEase(hop.curveJump);
  const float half = hop.timeJumpMove * 0.5f;
  // Two passes of half the hop end together with the landing: a 0.4 s hop swells for 0.2 s and
  // shrinks for 0.2 s.
  tweens.Scale(*icon, {kSquash, kSquash, 1.0f}, half).SetEase(hop.scaleCurve).SetLoops(2, engine::LoopType::Yoyo);
  Mirror();
}

void GorvoEnemyMover::JumpAttack(std::function<void()> performAttack, std::function<void()> attackDone) {
  engine::TweenManager& tweens = scene().tweens();
  // A hop still in the air gives way to the lunge.
  tweens.Kill(hopTween_);
  // Left set, this would make UpdateMove return early until a landing or Init cleared it.
  onJumpingTween = false;
  Mirror();
  StopIcon();
  // Kept here so the tweens' callbacks capture only `this`: a lunge allocates nothing.
  performAttack_ = std::move(performAttack);
  attackDone_ = std::move(attackDone);
  lungeFrom_ = Owner->transform().position();
  tweens.Move(*Owner->gameObject(), lungeFrom_ + dirMove() * hop.distanceAttack, hop.timeAttack)
      .SetEase(hop.curveAttack)
      .OnComplete([this] {
        // The return starts before performAttack_ runs, so if that callback disables the enemy,
        // OnDisable finds this tween and kills it.
        scene().tweens().Move(*Owner->gameObject(), lungeFrom_, hop.timeReturn).OnComplete([this] {
          if (attackDone_) attackDone_();
        });
        if (performAttack_) performAttack_();
      });
  tweens.Scale(*icon, {kSquash, kSquash, 1.0f}, hop.timeAttack).SetEase(hop.curveAttack).OnComplete([this] {
    scene().tweens().Scale(*icon, {1.0f, 1.0f, 1.0f}, hop.timeReturn);
  });
}

void GorvoEnemyMover::Mirror() { Owner->enemySpriteController->spr->SetFlipX(dirMove().x < 0.0f); }

void GorvoEnemyMover::StopIcon() { scene().tweens().KillTarget(*icon); }

void GorvoEnemyMover::OnDisable() {
  EnemyMover::OnDisable();
  // Ends hop and lunge alike, whose callbacks would otherwise act on a disabled enemy.
  scene().tweens().KillTarget(*Owner->gameObject());
  if (icon) StopIcon();
}

}  // namespace gorvo
