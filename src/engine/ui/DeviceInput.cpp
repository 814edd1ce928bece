/*
 * Stores the held direction and turns the back key's state into single press events.
 */
#include "engine/ui/DeviceInput.h"

#include <cmath>

namespace gorvo::engine {

void DeviceInput::SetHeldDirection(Vec2 direction) {
  if (!std::isfinite(direction.x) || !std::isfinite(direction.y)) direction = {};
  const float length = direction.Magnitude();
  // (3, 4) has length 5 and becomes (0.6, 0.8); shorter directions keep their length.
  held_ = length > 1.0f ? direction / length : direction;
}

void DeviceInput::SetBackKeyHeld(bool held) {
  // Compared before backHeld_ is overwritten, or no press would be seen.
  const bool pressed = held && !backHeld_;
  backHeld_ = held;
  if (pressed) onBackKey.Raise();
}

void DeviceInput::Reset() {
  held_ = {};
  backHeld_ = false;
  onBackKey.Clear();
}

DeviceInput& Input() {
  static DeviceInput input;
  return input;
}

}  // namespace gorvo::engine
