#pragma once

#include "engine/base/Vector.h"

namespace gorvo {

// The device screen in pixels, as the front end last reported it. Until then it is the
// reference portrait canvas (720 x 1280), so headless runs see a phone-shaped screen. Only the
// front end writes it, from its one thread; scenes on other threads only read it.
class DeviceScreen {
 public:
  DeviceScreen() = delete;

  static engine::Vec2 Size();
  // Non-positive sizes are ignored (a minimised window reports 0 x 0).
  static void SetSize(engine::Vec2 pixels);
};

}  // namespace gorvo
