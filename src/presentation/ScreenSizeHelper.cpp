/*
 * Computes each view edge on demand by turning a viewport corner into a world point and keeping
 * one coordinate of it; the device size is taken once in Awake and not renewed later.
 */
#include "presentation/ScreenSizeHelper.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/Scene.h"
#include "presentation/DeviceScreen.h"

namespace gorvo {

void ScreenSizeHelper::Awake() {
  StaticInstance::Awake();
  lastScreenSize_ = DeviceScreen::Size();
}

engine::Vec2 ScreenSizeHelper::ViewportToWorld(engine::Vec2 viewport) const {
  const engine::Camera* cam = engine::RenderRegistry::Of(scene()).mainCamera();
  return cam ? cam->ViewportToWorld(viewport) : engine::Vec2{};
}

// Either left corner would do, as long as the view is not rotated.
float ScreenSizeHelper::ScreenLeftEdge() const { return ViewportToWorld({0.0f, 1.0f}).x; }
float ScreenSizeHelper::ScreenRightEdge() const { return ViewportToWorld({1.0f, 0.0f}).x; }
float ScreenSizeHelper::ScreenTopEdge() const { return ViewportToWorld({1.0f, 1.0f}).y; }
float ScreenSizeHelper::ScreenBottomEdge() const { return ViewportToWorld({1.0f, 0.0f}).y; }

}  // namespace gorvo
