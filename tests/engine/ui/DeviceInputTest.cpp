/*
 * Feeds raw back key and direction state into the input object and checks what it reports. The
 * tests go through the same Input() object, so it is reset after each one.
 */
#include "engine/ui/DeviceInput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>

using namespace gorvo::engine;

namespace {

struct DeviceInputTest : ::testing::Test {
  void TearDown() override { Input().Reset(); }
};

TEST_F(DeviceInputTest, TheBackKeyIsAnnouncedOncePerPress) {
  int presses = 0;
  Input().onBackKey.Add(this, [&presses] { ++presses; });
  const bool held[] = {false, true, true, true, false, false, true, false};
  const int expected[] = {0, 1, 1, 1, 1, 1, 2, 2};
  for (size_t i = 0; i < std::size(held); ++i) {
    Input().SetBackKeyHeld(held[i]);
    EXPECT_EQ(Input().backKeyHeld(), held[i]) << "step " << i;
    EXPECT_EQ(presses, expected[i]) << "step " << i;
  }
}

TEST_F(DeviceInputTest, TheHeldDirectionIsNeverLongerThanOne) {
  Input().SetHeldDirection({0.3f, 0.4f});
  EXPECT_EQ(Input().heldDirection(), (Vec2{0.3f, 0.4f}));
  // The sum is about (1.707, 0.707), 1.85 long, and must come back with length 1.
  Input().SetHeldDirection(Vec2{1.0f, 0.0f} + Vec2{0.70710678f, 0.70710678f});  // keys and a stick together
  EXPECT_NEAR(Input().heldDirection().Magnitude(), 1.0f, 1e-5f);
  // One NaN component zeroes the whole vector, including the valid y.
  Input().SetHeldDirection({std::numeric_limits<float>::quiet_NaN(), 1.0f});
  EXPECT_EQ(Input().heldDirection(), Vec2{});
}

}  // namespace
