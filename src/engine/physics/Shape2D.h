#pragma once

#include <cstdint>

#include "engine/base/Vector.h"

namespace gorvo::engine {

// Axis-aligned bounds in world units; min <= max on both axes for any real shape.
struct Aabb {
  Vec2 min;
  Vec2 max;

  // One branch for the caller instead of four: grid walks test many boxes that barely miss.
  bool Overlaps(const Aabb& o) const {
    return (min.x <= o.max.x) & (o.min.x <= max.x) & (min.y <= o.max.y) & (o.min.y <= max.y);
  }
  Aabb Expanded(float margin) const { return {{min.x - margin, min.y - margin}, {max.x + margin, max.y + margin}}; }
};

// A collider's or a query's shape in world space: a circle, or a box rotated about its centre.
// Touching counts as overlapping everywhere (a shared edge, a tangent, a ray grazing a circle).
struct Shape2D {
  enum class Kind : std::uint8_t { Circle, Box };

  Kind kind = Kind::Circle;
  Vec2 center;
  float radius = 0.0f;  // circle only
  Vec2 halfSize;        // box only: half width along axis, half height along the perpendicular
  Vec2 axis{1, 0};      // box only: unit direction of the box's local x axis

  static Shape2D Circle(Vec2 center, float radius) {
    Shape2D s;
    s.center = center;
    s.radius = radius < 0.0f ? -radius : radius;
    return s;
  }
  // `degrees` turns the box counter-clockwise about its centre.
  static Shape2D Box(Vec2 center, Vec2 size, float degrees);
  static Shape2D BoxWithAxis(Vec2 center, Vec2 halfSize, Vec2 unitAxis);

  Vec2 AxisY() const { return {-axis.y, axis.x}; }
  // Of the bounds, which are center -/+ these.
  Vec2 HalfExtents() const { return kind == Kind::Circle ? Vec2{radius, radius} : BoxHalfExtents(); }
  Aabb Bounds() const {
    const Vec2 h = HalfExtents();
    return {{center.x - h.x, center.y - h.y}, {center.x + h.x, center.y + h.y}};
  }
  // The point itself when it lies inside or on the shape.
  Vec2 ClosestPoint(Vec2 point) const;
  bool Contains(Vec2 point) const;

 private:
  Vec2 BoxHalfExtents() const;
};

// At least one of the two is a box.
bool OverlapWithBox(const Shape2D& a, const Shape2D& b);

inline bool Overlap(const Shape2D& a, const Shape2D& b) {
  if (a.kind != Shape2D::Kind::Circle || b.kind != Shape2D::Kind::Circle) return OverlapWithBox(a, b);
  const float r = a.radius + b.radius;
  return (a.center - b.center).SqrMagnitude() <= r * r;
}

struct RayHit {
  Vec2 point;
  Vec2 normal;  // unit, pointing out of the shape at `point`
  float distance = 0.0f;
};

// Ray from `origin` along the unit `direction`, up to `maxDistance`. A ray that starts inside or
// on the shape hits at once: distance 0, point = origin, normal = -direction.
bool RayCast(const Shape2D& shape, Vec2 origin, Vec2 direction, float maxDistance, RayHit& hit);

}  // namespace gorvo::engine
