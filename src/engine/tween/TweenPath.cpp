/*
 * Turns waypoints into a polyline and finds the point a given distance along it. Build fills
 * samples_ and distances_ in step, one running length for each sample. PointAt searches those
 * lengths and interpolates inside the segment it finds, so equal distances give equal travel
 * however unevenly the samples are spaced.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace gorvo::engine {
namespace {

// Uniform Catmull-Rom between p1 and p2.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

Vec3 Bezier(Vec3 p0, Vec3 c1, Vec3 c2, Vec3 p1, float t) {
  const float u = 1.0f - t;
  return p0 * (u * u * u) + c1 * (3.0f * u * u * t) + c2 * (3.0f * u * t * t) + p1 * (t * t * t);
}

}  // namespace

void TweenPath::Clear() {
  samples_.clear();
  distances_.clear();
}

void TweenPath::Build(Vec3 start, std::span<const Vec3> waypoints, PathType type, int samplesPerSegment) {
  Clear();
  // A count of zero or less becomes 1, which leaves one straight line per segment.
  const int steps = std::max(samplesPerSegment, 1);
  samples_.push_back(start);
  if (type == PathType::CatmullRom) {
    // Point i of the curve: the start, then the waypoints; the ends repeat as their own neighbour.
    const auto count = static_cast<int>(waypoints.size()) + 1;
    // With two waypoints count is 3: at(-1) gives the start and at(3) the second waypoint.
    auto at = [&](int i) { return i <= 0 ? start : waypoints[static_cast<size_t>(std::min(i, count - 1) - 1)]; };
    for (int seg = 0; seg + 1 < count; ++seg) {
      const Vec3 p0 = at(seg - 1), p1 = at(seg), p2 = at(seg + 1), p3 = at(seg + 2);
      for (int s = 1; s < steps; ++s) samples_.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(s) / steps));
      samples_.push_back(p2);  // exactly through the waypoint
    }
  } else {
    Vec3 from = start;
    // Seven waypoints give segments at i = 0 and 3; the seventh is left over.
    for (size_t i = 0; i + 2 < waypoints.size(); i += 3) {
      const Vec3 c1 = waypoints[i], c2 = waypoints[i + 1], to = waypoints[i + 2];
      for (int s = 1; s < steps; ++s) samples_.push_back(Bezier(from, c1, c2, to, static_cast<float>(s) / steps));
      samples_.push_back(to);
      from = to;
    }
  }
  distances_.push_back(0.0f);
  for (size_t i = 1; i < samples_.size(); ++i)
    distances_.push_back(distances_.back() + Vec3::Distance(samples_[i - 1], samples_[i]));
}

Vec3 TweenPath::PointAt(float distance, Vec2* direction) const {
  if (direction) *direction = {};
  if (samples_.size() < 2) return samples_.empty() ? Vec3{} : samples_.front();
  // First sample beyond `distance`, kept inside so that the ends use their own segment.
  const auto beyond = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, distance);
  // With lengths 0, 2, 5 a distance of 3 gives i = 2 and t = 1/3. A distance of 9 also gives i =
  // 2, and the clamp on t stops it at the end.
  const auto i = static_cast<size_t>(beyond - distances_.begin());
  const Vec3 a = samples_[i - 1];
  const Vec3 b = samples_[i];
  const float span = distances_[i] - distances_[i - 1];
  if (direction) *direction = (b - a).xy().Normalized();
  // Coinciding samples make a segment without length, which must not reach the division.
  if (span <= 0.0f) return b;
  const float t = std::clamp((distance - distances_[i - 1]) / span, 0.0f, 1.0f);
  return Vec3::Lerp(a, b, t);
}

}  // namespace gorvo::engine
