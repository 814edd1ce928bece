#pragma once

#include "engine/physics/Collider2D.h"

namespace gorvo::engine {

// A box centred on the offset point, turned with the object's world z rotation and sized by
// size x |lossy scale| on each axis.
class BoxCollider2D final : public Collider2D {
 public:
  explicit BoxCollider2D(Vec2 size = {1, 1}, Vec2 offset = {}, bool trigger = false);

  Vec2 size() const { return shape().size; }
  // Negative sizes count as 0.
  void SetSize(Vec2 size) { Collider2D::SetSize(size); }
};

}  // namespace gorvo::engine
