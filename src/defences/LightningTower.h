#pragma once

#include <vector>

#include "defences/Tower.h"

namespace gorvo::engine {
class Collider2D;
}

namespace gorvo {

// Strikes every living enemy within its range at once, each with a lightning line from its
// first muzzle; it fires no bullets.
class LightningTower : public Tower {
 public:
  engine::Prefab lightningPrf;  // the line, a LightningTrail

  void Shot() override;

 protected:
  void Awake() override;
  // The tick's one query takes every enemy collider in range.
  bool FindTarget() override;

 private:
  std::vector<engine::Collider2D*> inRange_;
};

}  // namespace gorvo
