#pragma once

#include <array>

#include "engine/ui/Rect.h"

namespace gorvo::engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// Image::fillOrigin values, by fill method.
enum class OriginHorizontal { Left, Right };
enum class OriginVertical { Bottom, Top };
enum class Origin360 { Bottom, Right, Top, Left };

// The part of the unit square (x right, y up) a horizontal or vertical fill shows.
Rect LinearFillPart(FillMethod method, int origin, float amount);

// A radial fill as a triangle fan over the unit square: points[0] is the centre, the rest run
// along the edge from the origin in the fill direction. Returns the point count (0 = nothing).
inline constexpr int kRadialFillMaxPoints = 7;
int RadialFillFan(int origin, bool clockwise, float amount, std::array<Vec2, kRadialFillMaxPoints>& points);

}  // namespace gorvo::engine
