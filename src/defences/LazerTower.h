#pragma once

#include <vector>

#include "defences/Tower.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"

namespace gorvo {

class LazerArm;

// Turns its head at rotateSpeed and keeps a beam on every muzzle, as long as its range; every
// tick of its timer each beam hits all the enemies along it. It fires whatever the game state
// and whether or not anything is in range, and never crits.
class LazerTower : public Tower {
 public:
  engine::Prefab lazerPrefabs;  // the LazerArm template
  float rotateSpeed = 0.0f;     // degrees per second, counter-clockwise
  std::vector<engine::Ref<LazerArm>> lstLazerArm;

  // The base, then a beam on every muzzle, and the turning every frame.
  void InitTower(const TowerConfig& towerConfig) override;
  void OnTimer() override { Shot(); }
  void Shot() override;

 protected:
  void Awake() override;
  // The turning stops and the beams go, last first.
  void OnDisable() override;

 private:
  void Turn();

  std::vector<engine::RaycastHit2D> hits_;
};

}  // namespace gorvo
