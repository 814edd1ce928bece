#pragma once

#include <optional>

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace gorvo::engine {

class Camera;

// World rectangle by its corners (min bottom left).
struct WorldRect {
  Vec2 min;
  Vec2 max;
};

// A following rig on the camera's object, run in LateUpdate after everything has moved.
// The tracked point is the target's position plus `offset`. While it stays inside the soft
// zone (a centred rectangle, in viewport fractions) the camera holds still; outside, the
// camera moves to bring it back to the zone's edge, easing with time constant `damping`
// seconds (0 = at once). The rig owns the camera's orthographic size: set it directly or zoom
// to a new one. With `bounds`, the view is kept inside that rectangle (centred on it when the
// view is larger).
class CameraFollow final : public Component {
 public:
  Ref<GameObject> target;
  Vec2 offset{};
  Vec2 softZone{0.2f, 0.2f};
  float damping = 0.3f;
  std::optional<WorldRect> bounds;
  bool useUnscaledTime = false;

  float size() const { return size_; }
  void SetSize(float halfHeight);  // at once; ends a running zoom
  // Eases (smoothstep) from the current size to `halfHeight` over `seconds`, ending exactly on it.
  void ZoomTo(float halfHeight, float seconds);
  bool zooming() const { return zoomDuration_ > 0.0f; }

  // Centres the tracked point, ignoring the soft zone and damping (e.g. when a battle starts).
  void SnapToTarget();

 protected:
  void Awake() override;
  void Start() override { SnapToTarget(); }
  void LateUpdate() override;

 private:
  void Apply(Vec2 cameraPosition);
  Vec2 ClampToBounds(Vec2 cameraPosition) const;

  Camera* camera_ = nullptr;  // on the same object, so it lives exactly as long as the rig
  float size_ = 5.0f;
  float zoomFrom_ = 5.0f;
  float zoomTo_ = 5.0f;
  float zoomElapsed_ = 0.0f;
  float zoomDuration_ = 0.0f;  // 0 = no zoom running
};

}  // namespace gorvo::engine
