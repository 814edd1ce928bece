#pragma once

#include "engine/base/Vector.h"

namespace gorvo::engine {

// What a joystick reads, whichever device drives it. Units are the joystick's own (canvas
// units for a drag), y up.
struct StickReading {
  Vec2 offset;             // from the centre; a drag's is the finger's, not limited to the radius
  Vec2 direction;          // offset / length; zero when the offset is no longer than kStickStill
  float length = 0.0f;     // |offset|
  Vec2 knob;               // offset clamped to the radius: where the knob is drawn
  float magnitude = 0.0f;  // length / radius, at most 1
};

// Offsets this short count as no direction at all.
inline constexpr float kStickStill = 0.00001f;

// Held keys as a direction: opposite keys cancel, a diagonal has length 1 like a straight one.
Vec2 StickFromKeys(bool left, bool right, bool down, bool up);

// A gamepad stick's axes (each -1..1, y up) with a radial dead zone (0..1 of full deflection):
// zero inside it; outside, the length is rescaled so the dead zone's rim reads 0 and full
// deflection 1. Never longer than 1, whatever the axes say.
Vec2 StickFromAxes(Vec2 axes, float deadZone);

// A finger that went down at `press` and is now at `point`, on a joystick of `radius` (> 0).
StickReading StickFromDrag(Vec2 press, Vec2 point, float radius);

// A held direction (keys or a stick, |held| <= 1) read as the drag that gives it: a finger at
// held x radius from the centre. So keys, gamepad and finger drive a joystick alike.
StickReading StickFromHeld(Vec2 held, float radius);

}  // namespace gorvo::engine
