#pragma once

#include <functional>

#include "data/DataEnemy.h"
#include "enemies/EnemyMover.h"
#include "engine/scene/Object.h"

namespace gorvo::engine {
class GameObject;
}

namespace gorvo {

// Moves in hops instead of walking, and attacks by a lunge instead of attack frames. Every
// landing performs the enemy's attack, and the enemy rests one frame before the next hop.
class GorvoEnemyMover : public EnemyMover {
 public:
  // The icon squashes to kSquash over a hop (scaleCurve up over its first half, mirrored back
  // down) and over a lunge.
  static constexpr float kSquash = 1.1f;

  HopDef hop;  // the kind's hop and lunge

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

  engine::TweenId hopTween_;
  std::function<void()> performAttack_, attackDone_;
  engine::Vec3 lungeFrom_;
};

}  // namespace gorvo
