#pragma once

#include "engine/base/Vector.h"

namespace gorvo::engine {

// Where content sits inside a rectangle: text alignment and layout groups' child alignment.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// Fractions of the free space left of and above the content: x 0 = left, y 0 = top.
constexpr Vec2 AlignmentFromTopLeft(TextAnchor anchor) {
  const int i = static_cast<int>(anchor);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

}  // namespace gorvo::engine
