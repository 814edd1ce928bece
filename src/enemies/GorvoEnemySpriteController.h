#pragma once

#include "enemies/EnemySpriteController.h"

namespace gorvo {

class GorvoEnemyMover;

// For hopping enemies: the attack is the mover's lunge, whose two moments raise the
// controller's events; a status change shows at once on the first run frame.
class GorvoEnemySpriteController : public EnemySpriteController {
 public:
  GorvoEnemyMover* gorvoMover = nullptr;  // the owner's mover when it hops

  void Init(Enemy* owner) override;
  void Attack() override;
  void Burn() override;
  void Freeze() override;
  void ResetStatus() override;

 private:
  void ShowFirstFrame();
};

}  // namespace gorvo
