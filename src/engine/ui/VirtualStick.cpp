/*
 * Turns keys, gamepad axes or a finger drag into directions and stick readings, with no state kept
 * between calls. Held input is replayed through StickFromDrag from a centre at the origin, so the
 * clamping exists once.
 */
#include "engine/ui/VirtualStick.h"

#include <algorithm>
#include <cmath>

namespace gorvo::engine {
namespace {

// NaN axes (a broken driver) read as centred rather than poisoning the direction.
float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }

}  // namespace

Vec2 StickFromKeys(bool left, bool right, bool down, bool up) {
  const Vec2 raw{static_cast<float>(right) - static_cast<float>(left),
                 static_cast<float>(up) - static_cast<float>(down)};
  return raw.Normalized();
}

Vec2 StickFromAxes(Vec2 axes, float deadZone) {
  const Vec2 v{Finite(axes.x), Finite(axes.y)};
  // Stopping at 0.99 keeps the divisor 1 - dead above zero.
  const float dead = std::clamp(Finite(deadZone), 0.0f, 0.99f);
  const float length = v.Magnitude();
  if (length <= dead) return {};
  // With a dead zone of 0.2, a length of 0.6 gives 0.4 / 0.8 = 0.5.
  const float rescaled = std::min((length - dead) / (1.0f - dead), 1.0f);
  return v / length * rescaled;
}

StickReading StickFromDrag(Vec2 press, Vec2 point, float radius) {
  StickReading r;
  r.offset = point - press;
  r.length = r.offset.Magnitude();
  if (r.length > kStickStill) r.direction = r.offset / r.length;
  const float limit = std::max(radius, 0.0f);
  r.knob = r.length > limit ? r.direction * limit : r.offset;
  r.magnitude = limit > 0.0f ? std::min(r.length / limit, 1.0f) : (r.length > kStickStill ? 1.0f : 0.0f);
  return r;
}

StickReading StickFromHeld(Vec2 held, float radius) { return StickFromDrag({}, held * radius, radius); }

}  // namespace gorvo::engine
