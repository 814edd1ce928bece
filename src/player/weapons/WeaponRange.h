#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gorvo::engine {
class Collider2D;
class GameObject;
}  // namespace gorvo::engine

namespace gorvo {

// A weapon's range probe: a circle of Range world units about its object (which follows the
// player, not the swinging hand) on layer "Enemy".
class WeaponRange : public engine::Component {
 public:
  float Range = 0.0f;

  void InitRange(float range) { Range = range; }
  // The object of the nearest collider in range (ties keep the one the query lists first), or
  // null when none overlaps.
  engine::GameObject* GetTarget();

 private:
  std::vector<engine::Collider2D*> hits_;
};

}  // namespace gorvo
