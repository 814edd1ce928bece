/*
 * Keeps the camera in its scene's render registry while enabled, and converts points between
 * world, viewport (0 to 1 across the view) and pixels, the pixel conversions going through the
 * viewport ones.
 */
#include "engine/render/Camera.h"

#include "engine/scene/Scene.h"

namespace gorvo::engine {

void Camera::OnEnable() { RenderRegistry::Of(scene()).Add(this); }
void Camera::OnDisable() { RenderRegistry::Of(scene()).Remove(this); }

Vec2 Camera::position() const { return transform().position().xy(); }

Vec2 Camera::WorldToViewport(Vec2 world) const {
  const Vec2 half = halfExtents();
  const Vec2 d = world - position();
  // With half.x 8, a point 4 right of the camera gives 0.5 + 4 / 16 = 0.75.
  return {0.5f + d.x / (2.0f * half.x), 0.5f + d.y / (2.0f * half.y)};
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const {
  const Vec2 half = halfExtents();
  return position() + Vec2{(viewport.x - 0.5f) * 2.0f * half.x, (viewport.y - 0.5f) * 2.0f * half.y};
}

Vec2 Camera::WorldToScreen(Vec2 world, Vec2 pixelSize) const {
  const Vec2 v = WorldToViewport(world);
  // Viewport y grows with world y, pixel y against it.
  return {v.x * pixelSize.x, (1.0f - v.y) * pixelSize.y};
}

Vec2 Camera::ScreenToWorld(Vec2 screen, Vec2 pixelSize) const {
  // Dividing by an empty size would give no usable point, so the view's centre is returned.
  if (pixelSize.x <= 0.0f || pixelSize.y <= 0.0f) return position();
  return ViewportToWorld({screen.x / pixelSize.x, 1.0f - screen.y / pixelSize.y});
}

}  // namespace gorvo::engine
