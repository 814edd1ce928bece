/*
 * Holds one process-wide screen size, replaced only when both new dimensions are above zero.
 */
#include "presentation/DeviceScreen.h"

namespace gorvo {
namespace {

engine::Vec2 gSize{720.0f, 1280.0f};

}  // namespace

engine::Vec2 DeviceScreen::Size() { return gSize; }

void DeviceScreen::SetSize(engine::Vec2 pixels) {
  if (pixels.x > 0.0f && pixels.y > 0.0f) gSize = pixels;
}

}  // namespace gorvo
