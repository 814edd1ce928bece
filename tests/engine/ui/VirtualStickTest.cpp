/*
 * Checks the functions that turn keys, stick axes, drags and held directions into a stick reading.
 * The tests are mostly tables of named cases, run in a loop with the case name as trace, and they
 * need no scene. Both drags and held directions yield a StickReading, so the last test compares
 * the two against each other.
 */
#include "engine/ui/VirtualStick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace gorvo::engine;

namespace {

// One over the square root of two: each component of a unit vector at 45 degrees.
constexpr float kDiagonal = 0.70710678f;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A NaN component fails here, since no comparison with NaN holds, so a NaN that leaks through a
// function cannot pass.
void ExpectVecNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST(VirtualStick, KeysGiveUnitDirectionsAndOppositesCancel) {
  struct Case {
    const char* name;
    bool left, right, down, up;
    Vec2 expected;
  };
  const Case cases[] = {
      {"none", false, false, false, false, {0, 0}},
      {"right", false, true, false, false, {1, 0}},
      {"left", true, false, false, false, {-1, 0}},
      {"up", false, false, false, true, {0, 1}},
      {"down", false, false, true, false, {0, -1}},
      {"up right", false, true, false, true, {kDiagonal, kDiagonal}},
      {"down left", true, false, true, false, {-kDiagonal, -kDiagonal}},
      {"left and right", true, true, false, false, {0, 0}},
      {"left and right, up", true, true, false, true, {0, 1}},
      {"up and down, left", true, false, true, true, {-1, 0}},
      {"all four", true, true, true, true, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectVecNear(StickFromKeys(c.left, c.right, c.down, c.up), c.expected);
  }
}

// The zone is measured on the vector's length: {0.17, 0.17} is about 0.24 long and still inside
// 0.25. Beyond the rim the rest is stretched back to 0..1, so 0.625 gives (0.625 - 0.25) / 0.75 =
// 0.5. A NaN axis counts as 0 while the other axis still works.
TEST(VirtualStick, StickAxesHaveARadialDeadZoneAndRescale) {
  struct Case {
    const char* name;
    Vec2 axes;
    float deadZone;
    Vec2 expected;
  };
  const Case cases[] = {
      {"centred", {0, 0}, 0.25f, {0, 0}},
      {"inside the dead zone", {0.2f, 0.0f}, 0.25f, {0, 0}},
      {"diagonal inside the zone though each axis is large", {0.17f, 0.17f}, 0.25f, {0, 0}},
      {"on the rim of the zone", {0.0f, 0.25f}, 0.25f, {0, 0}},
      {"halfway out", {0.625f, 0.0f}, 0.25f, {0.5f, 0.0f}},
      {"full left", {-1.0f, 0.0f}, 0.25f, {-1.0f, 0.0f}},
      {"full diagonal is clamped to length 1", {1.0f, 1.0f}, 0.25f, {kDiagonal, kDiagonal}},
      {"past full scale", {0.0f, -1.2f}, 0.25f, {0.0f, -1.0f}},
      {"no dead zone keeps the value", {0.3f, -0.4f}, 0.0f, {0.3f, -0.4f}},
      {"NaN axis reads as centred", {kNaN, 0.8f}, 0.25f, {0.0f, (0.8f - 0.25f) / 0.75f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectVecNear(StickFromAxes(c.axes, c.deadZone), c.expected);
  }
}

// With a radius of 64, a drag of {-300, 400} keeps its length of 500, but its knob stops at 64 x
// {-0.6, 0.8} = {-38.4, 51.2} and its magnitude at 1. Inside the rim the magnitude is length over
// radius, 40 / 64 = 0.625.
TEST(VirtualStick, ADragClampsTheKnobToTheRadiusButNotTheLength) {
  struct Case {
    const char* name;
    Vec2 press, point;
    Vec2 direction, knob;
    float length, magnitude;
  };
  const Vec2 p{100, 200};
  const Case cases[] = {
      {"no move", p, p, {0, 0}, {0, 0}, 0.0f, 0.0f},
      {"40 right, inside", p, p + Vec2{40, 0}, {1, 0}, {40, 0}, 40.0f, 0.625f},
      {"on the rim", p, p + Vec2{0, -64}, {0, -1}, {0, -64}, 64.0f, 1.0f},
      {"far beyond the rim", p, p + Vec2{-300, 400}, {-0.6f, 0.8f}, {-38.4f, 51.2f}, 500.0f, 1.0f},
      {"too short to have a direction", p, p + Vec2{0.000001f, 0}, {0, 0}, {0.000001f, 0}, 0.000001f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StickReading r = StickFromDrag(c.press, c.point, 64.0f);
    // The offset stays the raw drag in all cases, even where the knob is clamped or the direction
    // is zero.
    ExpectVecNear(r.offset, c.point - c.press);
    ExpectVecNear(r.direction, c.direction);
    ExpectVecNear(r.knob, c.knob);
    EXPECT_NEAR(r.length, c.length, 1e-4f);
    EXPECT_NEAR(r.magnitude, c.magnitude, 1e-5f);
  }
}

TEST(VirtualStick, AHeldDirectionReadsAsTheDragThatGivesIt) {
  for (const Vec2 held : {Vec2{0, 0}, Vec2{1, 0}, Vec2{kDiagonal, -kDiagonal}, Vec2{0.3f, 0.4f}}) {
    const StickReading fromHeld = StickFromHeld(held, 80.0f);
    // Scaling the held vector by the radius gives the matching drag: {0.3, 0.4} becomes 40 units
    // of 80, hence magnitude 0.5.
    const StickReading fromDrag = StickFromDrag({10, 10}, Vec2{10, 10} + held * 80.0f, 80.0f);
    ExpectVecNear(fromHeld.direction, fromDrag.direction);
    ExpectVecNear(fromHeld.knob, fromDrag.knob);
    EXPECT_NEAR(fromHeld.magnitude, held.Magnitude(), 1e-5f);
  }
}

}  // namespace
