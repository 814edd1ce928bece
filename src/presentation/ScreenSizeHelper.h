#pragma once

#include "core/common/StaticInstance.h"
#include "engine/base/Vector.h"

namespace gorvo {

// The edges of the main camera's view, read from the camera on every call (no lag, unlike
// ResolutionManager's cached edges). 0 while the scene has no enabled camera.
class ScreenSizeHelper : public StaticInstance<ScreenSizeHelper> {
 public:
  float ScreenLeftEdge() const;
  float ScreenRightEdge() const;
  float ScreenTopEdge() const;
  float ScreenBottomEdge() const;

  // Device pixels when this helper was created.
  engine::Vec2 lastScreenSize() const { return lastScreenSize_; }

 protected:
  void Awake() override;

 private:
  engine::Vec2 ViewportToWorld(engine::Vec2 viewport) const;

  engine::Vec2 lastScreenSize_;
};

}  // namespace gorvo
