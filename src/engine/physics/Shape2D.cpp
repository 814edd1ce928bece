/*
 * Builds circles and boxes and answers containment, closest point, overlap and ray questions about
 * them. Box tests against points, circles and rays first move into the box's own frame, where a
 * turned box is axis-aligned and each coordinate compares directly with a half size. Shapes that
 * just touch count as overlapping. Box axes and ray directions must be unit length, because dot
 * products with them are used as distances.
 */
#include "engine/physics/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace gorvo::engine {
namespace {

// Quarter turns get exact axes, so boxes authored at 90, 180 or 270 degrees keep exact edges.
Vec2 AxisFromDegrees(float degrees) {
  const float turns = degrees / 90.0f;
  // The size limit keeps the cast to long in range; larger angles take the cosine path.
  if (turns == std::floor(turns) && std::fabs(turns) < 1e6f) {
    static constexpr Vec2 kQuarterAxes[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    // The remainder keeps its sign: -90 degrees gives -1, which becomes index 3, the axis (0, -1).
    const long quarter = static_cast<long>(turns) % 4;
    return kQuarterAxes[quarter < 0 ? quarter + 4 : quarter];
  }
  const float r = degrees * kDegToRad;
  return {std::cos(r), std::sin(r)};
}

// Coordinates of `p` in the box's frame (origin at its centre).
Vec2 ToBoxLocal(const Shape2D& box, Vec2 p) {
  const Vec2 d = p - box.center;
  return {Vec2::Dot(d, box.axis), Vec2::Dot(d, box.AxisY())};
}

Vec2 FromBoxLocal(const Shape2D& box, Vec2 local) { return box.center + box.axis * local.x + box.AxisY() * local.y; }

Vec2 ClampToBox(const Shape2D& box, Vec2 local) {
  return {std::clamp(local.x, -box.halfSize.x, box.halfSize.x), std::clamp(local.y, -box.halfSize.y, box.halfSize.y)};
}

// Measures from the circle's centre to the nearest point of the box, which is the centre itself
// when it lies inside. With half size (1, 1), local centre (4, 5) and radius 5, the gap is (3, 4)
// and 25 <= 25 counts as touching.
bool CircleBox(const Shape2D& circle, const Shape2D& box) {
  const Vec2 local = ToBoxLocal(box, circle.center);
  return (local - ClampToBox(box, local)).SqrMagnitude() <= circle.radius * circle.radius;
}

// Half the extent of `box` projected on the unit axis `n`.
float ProjectedRadius(const Shape2D& box, Vec2 n) {
  // A box of half size (1, 1) turned 45 degrees projects to about 0.707 + 0.707 = 1.414 on the x
  // axis.
  return box.halfSize.x * std::fabs(Vec2::Dot(box.axis, n)) + box.halfSize.y * std::fabs(Vec2::Dot(box.AxisY(), n));
}

// Separating axis test on the four edge normals; touching boxes are not separated.
bool BoxBox(const Shape2D& a, const Shape2D& b) {
  const Vec2 d = b.center - a.center;
  const Vec2 axes[4] = {a.axis, a.AxisY(), b.axis, b.AxisY()};
  for (const Vec2& n : axes)
    if (std::fabs(Vec2::Dot(d, n)) > ProjectedRadius(a, n) + ProjectedRadius(b, n)) return false;
  return true;
}

// Solves t*t + 2*b*t + k = 0 for the distance t along the ray; the leading factor is 1 only
// because dir is a unit vector. From (-5, 0) along (1, 0) to a circle of radius 2 at the origin, b
// = -5, k = 21 and disc = 4, so t = 3.
bool RayCircle(const Shape2D& c, Vec2 origin, Vec2 dir, float maxDistance, RayHit& hit) {
  const Vec2 m = origin - c.center;
  const float b = Vec2::Dot(m, dir);
  const float k = m.SqrMagnitude() - c.radius * c.radius;
  if (k <= 0.0f) {
    hit = {origin, -dir, 0.0f};
    return true;
  }
  if (b > 0.0f) return false;  // outside and heading away
  const float disc = b * b - k;
  if (disc < 0.0f) return false;
  const float t = std::max(0.0f, -b - std::sqrt(disc));
  if (t > maxDistance) return false;
  const Vec2 point = origin + dir * t;
  const Vec2 normal = (point - c.center).Normalized();
  // A zero-radius circle hit at its centre has no outward direction, so the normal falls back to
  // facing the ray.
  hit = {point, normal == Vec2{} ? -dir : normal, t};
  return true;
}

// Slab test in the box's frame.
bool RayBox(const Shape2D& box, Vec2 origin, Vec2 dir, float maxDistance, RayHit& hit) {
  const Vec2 o = ToBoxLocal(box, origin);
  if (std::fabs(o.x) <= box.halfSize.x && std::fabs(o.y) <= box.halfSize.y) {
    hit = {origin, -dir, 0.0f};
    return true;
  }
  const float od[2] = {o.x, o.y};
  const float dd[2] = {Vec2::Dot(dir, box.axis), Vec2::Dot(dir, box.AxisY())};
  const float half[2] = {box.halfSize.x, box.halfSize.y};
  // The interval starts as the ray's own length and each slab narrows it; once it is empty, the
  // ray misses.
  float tMin = 0.0f;
  float tMax = maxDistance;
  Vec2 normal;
  for (int i = 0; i < 2; ++i) {
    // A ray parallel to this slab never crosses its faces: it misses if it starts outside,
    // otherwise the slab sets no limit.
    if (std::fabs(dd[i]) < 1e-12f) {
      if (std::fabs(od[i]) > half[i]) return false;
      continue;
    }
    const float inv = 1.0f / dd[i];
    float tNear = (-half[i] - od[i]) * inv;
    float tFar = (half[i] - od[i]) * inv;
    if (tNear > tFar) std::swap(tNear, tFar);
    // The latest entry decides the face that is hit. The strict comparison gives an exact corner
    // hit to the x face.
    if (tNear > tMin) {
      tMin = tNear;
      const Vec2 faceAxis = i == 0 ? box.axis : box.AxisY();
      normal = dd[i] > 0.0f ? -faceAxis : faceAxis;
    }
    tMax = std::min(tMax, tFar);
    if (tMin > tMax) return false;
  }
  // The origin is outside at least one slab here, so a hit has an entry that set the normal.
  hit = {origin + dir * tMin, normal, tMin};
  return true;
}

}  // namespace

Shape2D Shape2D::Box(Vec2 center, Vec2 size, float degrees) {
  // Negative sizes are folded to positive, since std::clamp in ClampToBox needs its low bound no
  // greater than its high one. BoxWithAxis takes half sizes as given.
  return BoxWithAxis(center, {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f}, AxisFromDegrees(degrees));
}

Shape2D Shape2D::BoxWithAxis(Vec2 center, Vec2 halfSize, Vec2 unitAxis) {
  Shape2D s;
  s.kind = Kind::Box;
  s.center = center;
  s.halfSize = halfSize;
  s.axis = unitAxis;
  return s;
}

Vec2 Shape2D::BoxHalfExtents() const {
  const float ax = std::fabs(axis.x);
  const float ay = std::fabs(axis.y);
  // Half size (2, 1) turned 90 degrees has axis (0, 1) and gives (1, 2).
  return {ax * halfSize.x + ay * halfSize.y, ay * halfSize.x + ax * halfSize.y};
}

bool Shape2D::Contains(Vec2 point) const {
  if (kind == Kind::Circle) return (point - center).SqrMagnitude() <= radius * radius;
  const Vec2 local = ToBoxLocal(*this, point);
  return std::fabs(local.x) <= halfSize.x && std::fabs(local.y) <= halfSize.y;
}

Vec2 Shape2D::ClosestPoint(Vec2 point) const {
  // Without this, the circle branch would push inner points out to the rim.
  if (Contains(point)) return point;
  if (kind == Kind::Circle) return center + (point - center).Normalized() * radius;
  return FromBoxLocal(*this, ClampToBox(*this, ToBoxLocal(*this, point)));
}

// At least one shape must be a box: with two circles, b would be read as a box.
bool OverlapWithBox(const Shape2D& a, const Shape2D& b) {
  using K = Shape2D::Kind;
  if (a.kind == K::Circle) return CircleBox(a, b);
  return b.kind == K::Circle ? CircleBox(b, a) : BoxBox(a, b);
}

bool RayCast(const Shape2D& shape, Vec2 origin, Vec2 direction, float maxDistance, RayHit& hit) {
  // Written as a negation so that a NaN distance is refused too.
  if (!(maxDistance >= 0.0f)) return false;
  return shape.kind == Shape2D::Kind::Circle ? RayCircle(shape, origin, direction, maxDistance, hit)
                                             : RayBox(shape, origin, direction, maxDistance, hit);
}

}  // namespace gorvo::engine
