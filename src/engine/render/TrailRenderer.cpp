/*
 * Keeps positions in a ring, oldest first: each late update drops expired points from the old end,
 * then may add one at the new end.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/scene/Scene.h"

namespace gorvo::engine {

TrailRenderer::TrailRenderer(int capacity)
    : Renderer(RenderKind::Trail), ring_(static_cast<size_t>(capacity > 2 ? capacity : 2)) {}

void TrailRenderer::OnEnable() { RenderRegistry::Of(scene()).Add(this); }
void TrailRenderer::OnDisable() { RenderRegistry::Of(scene()).Remove(this); }

const TrailRenderer::Point& TrailRenderer::PointAt(int i) const {
  // Wraps past the end of the ring: with 64 slots and head_ at 62, point 3 is in slot 1.
  return ring_[static_cast<size_t>((head_ + i) % static_cast<int>(ring_.size()))];
}

float TrailRenderer::AgeFraction(int i) const {
  // Keeps the division below from dividing by zero.
  if (time <= 0.0f) return 1.0f;
  const double age = scene().clock().time() - PointAt(i).time;
  const float f = static_cast<float>(age / time);
  return f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);
}

void TrailRenderer::LateUpdate() {
  const double now = scene().clock().time();
  while (count_ > 0 && now - PointAt(0).time > time) {
    head_ = (head_ + 1) % static_cast<int>(ring_.size());
    --count_;
  }
  // Tested after expiry, so a trail that stops emitting still shrinks away.
  if (!emitting_) return;
  const Vec2 here = transform().position().xy();
  if (count_ > 0) {
    const Vec2 last = PointAt(count_ - 1).position;
    if ((here - last).SqrMagnitude() < minVertexDistance * minVertexDistance) return;
  }
  const int capacity = static_cast<int>(ring_.size());
  // Full: giving up the oldest point frees the very slot written below.
  if (count_ == capacity) {
    head_ = (head_ + 1) % capacity;
    --count_;
  }
  ring_[static_cast<size_t>((head_ + count_) % capacity)] = {here, now};
  ++count_;
}

}  // namespace gorvo::engine
