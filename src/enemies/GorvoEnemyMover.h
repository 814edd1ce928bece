#pragma once

#include <functional>

#include "enemies/EnemyMover.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace gorvo::engine {
class GameObject;
}

namespace gorvo {

// Moves in hops instead of walking, and attacks by a lunge instead of attack frames. Every
// landing performs the enemy's attack, and the enemy rests one frame before the next hop.
class GorvoEnemyMover : public EnemyMover {
 public:
  float timeJumpMove = 0.5f;
  float forceJumpMove = 0.5f;
  float timeAttack = 0.2f;
  float timeReturn = 0.1f;
  float distanceAttack = 1.0f;
  engine::Ease curveMove = engine::Ease::Linear;
  engine::Ease curveJump = engine::Ease::OutQuad;
  engine::Ease curveAttack = engine::Ease::OutQuad;
  // The squash of the icon to kSquash: this ease up over the first half, mirrored back down.
  engine::Ease scaleCurve = engine::Ease::OutQuad;
  static constexpr float kSquash = 1.1f;

  bool onJumpingTween = false;
  bool cachedFrame = false;              // the rest frame after a landing
  engine::Ref<engine::GameObject> icon;  // the drawn body, a child that jumps and squashes

  void Init(Enemy* e) override;
  // One hop at a time: what walking would cover in timeJumpMove, in one arc of the icon.
  void UpdateMove(float t) override;
  // Out by distanceAttack along the aim and back; `performAttack` when fully out, `attackDone`
  // once back.
  void JumpAttack(std::function<void()> performAttack, std::function<void()> attackDone);

 protected:
  void OnDisable() override;

 private:
  void Mirror();
  void StopIcon();

  engine::TweenId hop_;
  std::function<void()> performAttack_, attackDone_;
  engine::Vec3 lungeFrom_;
};

}  // namespace gorvo
