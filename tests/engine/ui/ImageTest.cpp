/*
 * Checks the fill amount stored by an image and the shapes computed for partly filled images. The
 * shapes are in unit space, with (0, 0) at the bottom left and (1, 1) at the top right. A linear
 * fill yields a sub-rectangle, a radial fill a fan of points around the centre.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageFill.h"

using namespace gorvo::engine;

namespace {

TEST(Image, FillAmountIsClampedToTheUnitRange) {
  // NaN must become 0 here; it compares false with both limits, so a plain pair of comparisons
  // would let it through.
  const std::array<std::array<float, 2>, 5> cases{
      {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.3f, 0.3f}, {1.7f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}}};
  Scene scene;
  Image* image = scene.CreateObject("bar")->AddComponent<Image>();
  for (const auto& [in, out] : cases) {
    image->SetFillAmount(in);
    EXPECT_EQ(image->fillAmount(), out) << in;
  }
}

TEST(ImageFill, LinearFillsGrowFromTheirOrigin) {
  EXPECT_EQ(LinearFillPart(FillMethod::Horizontal, int(OriginHorizontal::Left), 0.25f), (Rect{{0, 0}, {0.25f, 1}}));
  // A fill from the right keeps its right edge at 1 and starts at 1 - 0.25 = 0.75.
  EXPECT_EQ(LinearFillPart(FillMethod::Horizontal, int(OriginHorizontal::Right), 0.25f), (Rect{{0.75f, 0}, {1, 1}}));
  EXPECT_EQ(LinearFillPart(FillMethod::Vertical, int(OriginVertical::Top), 2.0f), (Rect{{0, 0}, {1, 1}}));
}

struct RadialCase {
  const char* name;
  Origin360 origin;
  bool clockwise;
  float amount;
  std::vector<Vec2> fan;  // after the centre
};

TEST(ImageFill, RadialFillsSweepFromTheOriginAroundTheEdge) {
  // Corners passed on the way are points of their own: a quarter from the bottom goes (0.5, 0),
  // (0, 0), (0, 0.5), and without the middle one the fan would cut the corner off.
  const RadialCase cases[] = {
      {"quarter clockwise from the bottom", Origin360::Bottom, true, 0.25f, {{0.5f, 0}, {0, 0}, {0, 0.5f}}},
      {"eighth anticlockwise from the top", Origin360::Top, false, 0.125f, {{0.5f, 1}, {0, 1}}},
      {"full turn from the right",
       Origin360::Right,
       true,
       1.0f,
       {{1, 0.5f}, {1, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 0.5f}}},
      {"empty", Origin360::Left, true, 0.0f, {}},
  };
  for (const RadialCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<Vec2, kRadialFillMaxPoints> points{};
    const int n = RadialFillFan(static_cast<int>(c.origin), c.clockwise, c.amount, points);
    // The count includes the centre, so a full turn gives 6 + 1 = 7, but an empty fill gives 0
    // with no centre at all.
    ASSERT_EQ(n, c.fan.empty() ? 0 : static_cast<int>(c.fan.size()) + 1);
    if (n == 0) continue;
    EXPECT_EQ(points[0], Vec2(0.5f, 0.5f));
    for (size_t i = 0; i < c.fan.size(); ++i) {
      EXPECT_NEAR(points[i + 1].x, c.fan[i].x, 1e-5) << i;
      EXPECT_NEAR(points[i + 1].y, c.fan[i].y, 1e-5) << i;
    }
  }
}

}  // namespace
