#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Vector.h"

namespace gorvo::engine {

enum class PathType : std::uint8_t {
  CatmullRom,   // passes through every waypoint
  CubicBezier,  // waypoints in triples: first control, second control, segment end
};

// A curve sampled into a polyline with its arc length, so that a tween moves along it at an
// even speed and can face along it. Rebuilding keeps the buffers: a path no longer than an
// earlier one allocates nothing.
class TweenPath {
 public:
  // The curve starts at `start`. A Bézier path ignores a trailing incomplete triple.
  void Build(Vec3 start, std::span<const Vec3> waypoints, PathType type, int samplesPerSegment);
  void Clear();

  float length() const { return distances_.empty() ? 0.0f : distances_.back(); }
  Vec3 front() const { return samples_.front(); }  // Build must have run
  Vec3 back() const { return samples_.back(); }
  const std::vector<Vec3>& samples() const { return samples_; }

  // The point `distance` along the polyline, clamped to its ends. `direction` (optional) gets
  // the unit direction of travel there, or zero on a path without length.
  Vec3 PointAt(float distance, Vec2* direction = nullptr) const;

 private:
  std::vector<Vec3> samples_;
  std::vector<float> distances_;  // arc length from the start to each sample
};

}  // namespace gorvo::engine
