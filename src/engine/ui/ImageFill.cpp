/*
 * Computes which part of the unit square a partly filled image shows, as a rectangle for linear
 * fills and as fan points for radial ones. Both clamp the amount first. Radial points come from
 * casting rays from the centre to the edge.
 */
#include "engine/ui/ImageFill.h"

#include <algorithm>
#include <cmath>

namespace gorvo::engine {
namespace {

// Where the ray from the centre at `degrees` (0 = right, counter-clockwise) leaves the square.
Vec2 EdgePoint(float degrees) {
  const float r = degrees * kDegToRad;
  const Vec2 d{std::cos(r), std::sin(r)};
  // Scales the larger component to 0.5: at 45 degrees the result is the corner (1, 1).
  const float reach = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
  return Vec2{0.5f, 0.5f} + d * reach;
}

}  // namespace

Rect LinearFillPart(FillMethod method, int origin, float amount) {
  const float a = std::clamp(amount, 0.0f, 1.0f);
  const bool fromFar = origin == 1;  // Right or Top
  const float lo = fromFar ? 1.0f - a : 0.0f;
  const float hi = fromFar ? 1.0f : a;
  if (method == FillMethod::Vertical) return {{0.0f, lo}, {1.0f, hi}};
  return {{lo, 0.0f}, {hi, 1.0f}};
}

int RadialFillFan(int origin, bool clockwise, float amount, std::array<Vec2, kRadialFillMaxPoints>& points) {
  const float a = std::clamp(amount, 0.0f, 1.0f);
  if (a <= 0.0f) return 0;
  static constexpr float kOriginDegrees[] = {-90.0f, 0.0f, 90.0f, 180.0f};  // indexed by Origin360
  const float start = kOriginDegrees[std::clamp(origin, 0, 3)];
  const float sweep = a * 360.0f;
  const float dir = clockwise ? -1.0f : 1.0f;

  // Corners the sweep passes, by their distance along it.
  std::array<float, 4> passed{};
  int passedCount = 0;
  for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
    // Adding 720 keeps the value positive for fmod. Half a clockwise turn from the bottom sweeps
    // 180 degrees; the corners at 225 and 135 lie 45 and 135 along it, so the fan has 5 points.
    const float along = std::fmod((corner - start) * dir + 720.0f, 360.0f);
    if (along < sweep) passed[static_cast<size_t>(passedCount++)] = along;
  }
  // A clockwise sweep finds its corners in reverse, and the fan needs them in travel order.
  std::sort(passed.begin(), passed.begin() + passedCount);

  int n = 0;
  points[static_cast<size_t>(n++)] = {0.5f, 0.5f};
  points[static_cast<size_t>(n++)] = EdgePoint(start);
  for (int i = 0; i < passedCount; ++i) points[static_cast<size_t>(n++)] = EdgePoint(start + dir * passed[i]);
  points[static_cast<size_t>(n++)] = EdgePoint(start + dir * sweep);
  return n;
}

}  // namespace gorvo::engine
