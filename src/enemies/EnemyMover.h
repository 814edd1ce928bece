#pragma once

#include "enemies/EnemyPart.h"
#include "engine/base/Vector.h"
#include "engine/tween/Tween.h"

namespace gorvo::engine {
class Transform;
}

namespace gorvo {

// Walks the enemy along its behaviour's direction and pushes it back when hit. There is no
// path finding and no separation between enemies.
class EnemyMover : public EnemyPart {
 public:
  // Push-back distance is force / mass / kPushBackDivisor, over distance / kPushBackSpeed s.
  static constexpr float kPushBackDivisor = 10.0f;
  static constexpr float kPushBackSpeed = 20.0f;
  static constexpr float kMinPushBackSeconds = 0.01f;

  bool isInited = false;
  // Set by skills that move the enemy themselves: no walking and no push-back meanwhile.
  bool movingOnTween = false;
  engine::TweenId pushBackTween;

  virtual void Init(Enemy* e);
  // Moves only while running, not moved by a skill, and while the player's character lives:
  // enemies stand still while it is dead.
  virtual void OnUpdate(float t);
  virtual void UpdateMove(float t);
  // Away from `target` (the player's character when null), clamped into the map, unless the
  // owner ignores push-back or the push would be too short to see; a running push-back is
  // finished first. Walking goes on meanwhile.
  virtual void OnTakeHit(float pushBackForce, engine::Transform* target);

 protected:
  bool running() const;
  engine::Vec3 dirMove() const;  // the behaviour's, in x and y
  void OnDisable() override { isInited = false; }
};

}  // namespace gorvo
