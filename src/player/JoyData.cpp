/*
 * Keeps a joystick bearing and its direction vector in agreement.
 */
#include "player/JoyData.h"

#include <cmath>

#include "util/Helper.h"

namespace gorvo {

void JoyData::Revert() {
  direction = -direction;
  // Wraps past a full circle: 270 becomes 90.
  angle = std::fmod(angle + 180.0f, 360.0f);
}

void JoyData::UpdateDirectionByAngle(float newAngle) {
  angle = newAngle;
  direction.x = Helper::Sin(newAngle);
  direction.z = Helper::Cos(newAngle);
}

}  // namespace gorvo
