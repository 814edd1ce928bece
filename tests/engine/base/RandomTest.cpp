#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <array>

namespace gorvo::engine {
namespace {

// Even over the disc: half the points fall within radius sqrt(1/2), and every quadrant gets a
// quarter.
TEST(RandomDisc, PointsFillTheUnitDiscEvenly) {
  Random random(11);
  constexpr int kDraws = 20000;
  int inner = 0;
  std::array<int, 4> quadrants{};
  for (int i = 0; i < kDraws; ++i) {
    const Vec2 p = random.InsideUnitCircle();
    ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f + 1e-5f);
    if (p.x * p.x + p.y * p.y < 0.5f) ++inner;
    ++quadrants[(p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0)];
  }
  EXPECT_NEAR(inner / double(kDraws), 0.5, 0.02);
  for (int q : quadrants) EXPECT_NEAR(q / double(kDraws), 0.25, 0.02);
}

}  // namespace
}  // namespace gorvo::engine
