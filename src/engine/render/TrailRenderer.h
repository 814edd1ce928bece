#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/render/Renderer.h"

namespace gorvo::engine {

// Records where its object has been over the last `time` seconds of scaled time, as a ribbon
// of `width` world units whose colour runs from `startColor` (newest) to `endColor` (oldest).
// Points are kept in a ring of fixed capacity: when it is full the oldest point goes first.
class TrailRenderer final : public Renderer {
 public:
  struct Point {
    Vec2 position;
    double time = 0.0;  // scaled clock time when recorded
  };

  explicit TrailRenderer(int capacity = 64);

  float time = 0.3f;    // seconds a point lives
  float width = 0.15f;  // at the newest end; tapers to `endWidth` at the oldest
  float endWidth = 0.0f;
  float minVertexDistance = 0.05f;  // world units the object must move before a new point
  Color startColor = Color::White();
  Color endColor = Color::White().WithAlpha(0.0f);

  bool emitting() const { return emitting_; }
  void SetEmitting(bool on) { emitting_ = on; }
  // Forgets every point, e.g. when a pooled bullet is launched from a new place.
  void Clear() { count_ = 0; }

  int pointCount() const { return count_; }
  // 0 = oldest. Age fraction: 0 for a point just recorded, 1 for one about to expire.
  const Point& PointAt(int i) const;
  float AgeFraction(int i) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  std::vector<Point> ring_;
  int head_ = 0;  // slot of the oldest point
  int count_ = 0;
  bool emitting_ = true;
};

}  // namespace gorvo::engine
