#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace gorvo::engine;

namespace {

struct EaseCase {
  Ease ease;
  float half;  // f(0.5)
};

// Midpoints from the closed forms: powers of 0.5, sin/cos of pi/4, sqrt(0.75), and the
// Back (1.70158) and Elastic (period 1/3) overshoots.
constexpr std::array<EaseCase, 31> kCases{{
    {Ease::Linear, 0.5f},       {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
    {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},   {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},   {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.1339746f},    {Ease::OutCirc, 0.8660254f},
    {Ease::InOutCirc, 0.5f},    {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},
}};
static_assert(kCases.size() == EnumCount<Ease>(), "a case for every easing");

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, HitsItsEndsAndMidpointWithoutJumps) {
  const EaseCase c = GetParam();
  EXPECT_EQ(EvaluateEase(c.ease, 0.0f), 0.0f);
  EXPECT_EQ(EvaluateEase(c.ease, 1.0f), 1.0f);
  EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.half, 1e-5f);
  // Continuous, into its ends too: a wrong constant in a piecewise curve or at a clamped end
  // shows up as a jump. (Circ's ends are vertical, hence the fine step near them.)
  EXPECT_NEAR(EvaluateEase(c.ease, 1e-6f), 0.0f, 2e-3f);
  EXPECT_NEAR(EvaluateEase(c.ease, 1.0f - 1e-6f), 1.0f, 2e-3f);
  constexpr int kSteps = 10000;
  float previous = 0.0f;
  for (int i = 1; i <= kSteps; ++i) {
    const float value = EvaluateEase(c.ease, static_cast<float>(i) / kSteps);
    ASSERT_LT(std::fabs(value - previous), 0.02f) << "at t = " << static_cast<float>(i) / kSteps;
    previous = value;
  }
  // Progress outside [0, 1] is clamped, never extrapolated.
  EXPECT_EQ(EvaluateEase(c.ease, -0.5f), 0.0f);
  EXPECT_EQ(EvaluateEase(c.ease, 1.5f), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(AllEasings, EaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(EnumName(param.param.ease)); });

}  // namespace
