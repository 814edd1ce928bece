/*
 * Moves the camera's object after the target has moved and sets how much the view shows.
 * LateUpdate settles the size first, because both the soft zone and the bounds clamp are measured
 * in view extents. It then works out a new position and hands it to Apply, which SnapToTarget uses
 * too, so neither path can skip the bounds. With no camera on the object nothing moves, and the
 * size calls only store their values.
 */
#include "engine/render/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace gorvo::engine {

// Takes over the camera's own size, so a size set on the rig before Awake is replaced here.
void CameraFollow::Awake() {
  camera_ = GetComponent<Camera>();
  if (!camera_) {
    Log::Error("CameraFollow: '{}' has no Camera", gameObject()->name());
    return;
  }
  size_ = camera_->orthographicSize();
}

void CameraFollow::SetSize(float halfHeight) {
  size_ = std::max(halfHeight, Camera::kMinSize);
  zoomDuration_ = 0.0f;
  if (camera_) camera_->SetOrthographicSize(size_);
}

void CameraFollow::ZoomTo(float halfHeight, float seconds) {
  if (seconds <= 0.0f) {
    SetSize(halfHeight);
    return;
  }
  // Starts from the size reached so far, so a zoom begun during another one does not jump.
  zoomFrom_ = size_;
  zoomTo_ = std::max(halfHeight, Camera::kMinSize);
  zoomElapsed_ = 0.0f;
  zoomDuration_ = seconds;
}

void CameraFollow::SnapToTarget() {
  if (!camera_) return;
  if (GameObject* t = target.Get())
    Apply(t->transform().position().xy() + offset);
  else
    Apply(camera_->position());
}

void CameraFollow::LateUpdate() {
  if (!camera_) return;
  const Clock& clock = scene().clock();
  const float dt = useUnscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime();

  if (zooming()) {
    zoomElapsed_ += dt;
    if (zoomElapsed_ >= zoomDuration_) {
      SetSize(zoomTo_);
    } else {
      const float u = zoomElapsed_ / zoomDuration_;
      // From 5 to 3 at u = 0.25 the eased share is 0.0625 x 2.5 = 0.156, giving a size of 4.69.
      size_ = zoomFrom_ + (zoomTo_ - zoomFrom_) * u * u * (3.0f - 2.0f * u);
      camera_->SetOrthographicSize(size_);
    }
  } else {
    // Written again each frame, so a size set directly on the camera does not last.
    camera_->SetOrthographicSize(size_);
  }

  Vec2 position = camera_->position();
  if (GameObject* t = target.Get()) {
    const Vec2 view = camera_->halfExtents() * 2.0f;
    const Vec2 tracked = t->transform().position().xy() + offset;
    // Tracked point relative to the view centre, in viewport fractions (-0.5 .. 0.5 on screen).
    const Vec2 rel{(tracked.x - position.x) / view.x, (tracked.y - position.y) / view.y};
    const Vec2 halfZone = softZone * 0.5f;
    // With a zone of 0.2 the half is 0.1: a point at 0.35 is 0.25 outside, which in a view 10
    // units wide moves the camera 2.5 units.
    const auto excess = [](float r, float half) { return r > half ? r - half : (r < -half ? r + half : 0.0f); };
    const Vec2 shift{excess(rel.x, halfZone.x) * view.x, excess(rel.y, halfZone.y) * view.y};
    // The exponential makes the easing independent of frame rate: two steps of dt / 2 leave the
    // same remainder as one of dt.
    const float follow = damping > 0.0f ? 1.0f - std::exp(-dt / damping) : 1.0f;
    position += shift * follow;
  }
  Apply(position);
}

void CameraFollow::Apply(Vec2 cameraPosition) {
  const Vec2 p = ClampToBounds(cameraPosition);
  const Vec3 now = transform().position();
  transform().SetPosition({p.x, p.y, now.z});
}

Vec2 CameraFollow::ClampToBounds(Vec2 p) const {
  if (!bounds) return p;
  const Vec2 half = camera_->halfExtents();
  const auto clampAxis = [](float v, float lo, float hi, float h) {
    // This case also keeps std::clamp valid, as it needs its low limit not to exceed its high one.
    // Bounds 0 to 4 with a half view of 3 give 2.
    if (hi - lo <= 2.0f * h) return (lo + hi) * 0.5f;
    return std::clamp(v, lo + h, hi - h);
  };
  return {clampAxis(p.x, bounds->min.x, bounds->max.x, half.x), clampAxis(p.y, bounds->min.y, bounds->max.y, half.y)};
}

}  // namespace gorvo::engine
