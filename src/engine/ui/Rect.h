#pragma once

#include "engine/base/Vector.h"

namespace gorvo::engine {

// Axis-aligned rectangle, y up. `min` is the lower-left corner.
struct Rect {
  Vec2 min;
  Vec2 max;

  constexpr bool operator==(const Rect&) const = default;

  constexpr Vec2 size() const { return max - min; }
  constexpr Vec2 center() const { return (min + max) * 0.5f; }
  constexpr float width() const { return max.x - min.x; }
  constexpr float height() const { return max.y - min.y; }
  // Edges count as inside, so adjacent buttons never leave a dead seam between them.
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  // The point at fractions (fx, fy) of the rectangle, (0, 0) being `min`.
  constexpr Vec2 PointAt(Vec2 f) const { return {min.x + f.x * width(), min.y + f.y * height()}; }
};

// Inner margins of a layout group, in canvas units.
struct RectOffset {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

}  // namespace gorvo::engine
