#pragma once

#include "engine/base/Vector.h"

namespace gorvo {

// What the joystick reports about the finger, copied into every joystick event. `direction` is
// in the top-down convention: x horizontal, y 0, z the vertical component times the stick's
// speedDeltaDrag; MoveControl fills `_moveDirection`, the same as a screen-plane vector.
struct JoyData {
  engine::Vec3 direction;
  engine::Vec3 _moveDirection;
  float angle = 0.0f;   // compass bearing of direction: 0 up, 90 right; hundredths, truncated
  float length = 0.0f;  // of the finger from the stick's origin, canvas units

  // Points the other way: direction negated, angle turned half a circle.
  void Revert();
  // direction (sin, unchanged y, cos) of `angle`, which is stored.
  void UpdateDirectionByAngle(float newAngle);
};

}  // namespace gorvo
