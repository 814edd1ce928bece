#pragma once

#include "enemies/Enemy.h"
#include "enemies/EnemyPart.h"
#include "engine/base/Vector.h"

namespace gorvo {

// Where the enemy goes and when it attacks. It walks straight down to the defended line (the
// highest standing barrier, or the Capital for a flyer), turns on the player only within its
// chase range, and attacks whichever is in reach, the line first. The run/attack cycle runs
// through the sprite controller, whose perform moments set off the attacker.
class EnemyBehavior : public EnemyPart {
 public:
  bool inited = false;
  engine::Vec3 dirMove{0.0f, -1.0f, 0.0f};  // unit length, or zero on top of the player

  const engine::Vec3& DirMove() const { return dirMove; }
  bool running() const;

  // Follows the sprite controller's attack moments; starts running, straight down.
  void Init(Enemy* owner);
  // While the day is played and the enemy runs: attacks once CheckTarget says so.
  void OnUpdate(float t);
  // Re-aims dirMove and says whether a target is in reach: the defended line within the attack
  // range (facing down), else the player within the chase range (facing it) and the attack
  // range.
  bool CheckTarget() { return CheckTargetFrom(Owner->transform().position()); }
  bool CheckTargetFrom(engine::Vec3 pos);
  void Run();
  void Attack();
  void OnPerformAttack();
  // Attacks again at once while a target is in reach, else runs.
  void OnAttackDone();

 protected:
  void OnDisable() override;
};

}  // namespace gorvo
