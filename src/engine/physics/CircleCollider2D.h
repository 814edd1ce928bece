#pragma once

#include "engine/physics/Collider2D.h"

namespace gorvo::engine {

// A circle around the offset point; see ColliderShape for how scale grows it.
class CircleCollider2D final : public Collider2D {
 public:
  explicit CircleCollider2D(float radius = 0.5f, Vec2 offset = {}, bool trigger = false);

  float radius() const { return shape().size.x; }
  // Negative radii count as 0.
  void SetRadius(float radius) { SetSize({radius, 0}); }
};

}  // namespace gorvo::engine
