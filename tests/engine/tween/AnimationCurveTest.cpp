#include "engine/tween/AnimationCurve.h"

#include <gtest/gtest.h>

using namespace gorvo::engine;

TEST(AnimationCurve, HitsEveryKeyAndClampsOutside) {
  // Given out of order: the curve sorts its keys.
  const AnimationCurve curve{{1.0f, 3.0f, 2.0f, -1.0f}, {0.0f, 1.0f, 0.0f, 5.0f}, {2.5f, -2.0f, 4.0f, 0.0f}};
  for (const Keyframe& k : curve.keys()) EXPECT_FLOAT_EQ(curve.Evaluate(k.time), k.value) << "at " << k.time;
  EXPECT_FLOAT_EQ(curve.Evaluate(-3.0f), 1.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(10.0f), -2.0f);
  EXPECT_FLOAT_EQ(curve.endTime(), 2.5f);
  EXPECT_FLOAT_EQ(AnimationCurve{}.Evaluate(0.5f), 0.0f);
}

TEST(AnimationCurve, FollowsTheTangentsBetweenKeys) {
  // Flat tangents give smoothstep; tangents equal to the chord's slope give a straight line.
  const AnimationCurve flat{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
  EXPECT_NEAR(flat.Evaluate(0.25f), 0.15625f, 1e-6f);
  EXPECT_NEAR(flat.Evaluate(0.5f), 0.5f, 1e-6f);
  const AnimationCurve straight{{0.0f, 0.0f, 2.0f, 2.0f}, {2.0f, 4.0f, 2.0f, 2.0f}};
  EXPECT_NEAR(straight.Evaluate(0.5f), 1.0f, 1e-6f);
  EXPECT_NEAR(straight.Evaluate(1.5f), 3.0f, 1e-6f);
  // A steep out-tangent overshoots the next key's value before settling on it.
  const AnimationCurve overshoot{{0.0f, 0.0f, 0.0f, 6.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
  EXPECT_GT(overshoot.Evaluate(0.5f), 1.0f);
}
