/*
 * Checks the 2D shape geometry on its own, without a scene: overlap, ray casts, closest points and
 * bounds for circles and turned boxes. Overlaps and rays run from tables, with many entries placed
 * just on either side of a limit, and each entry becomes a separately named test. The shared scene
 * header is included only for CaseName.
 */
#include "engine/physics/Shape2D.h"

#include <gtest/gtest.h>

#include "PhysicsTestScene.h"

#include <cmath>

using namespace gorvo::engine;
using gorvo::engine::test::CaseName;

namespace {

constexpr float kEps = 1e-5f;
// Half the diagonal of a 2 by 2 square. It may be computed at start-up, so it must stay above the
// tables that use it.
const float kRoot2 = std::sqrt(2.0f);

Shape2D C(Vec2 center, float radius) { return Shape2D::Circle(center, radius); }
// Sizes are full widths and heights: {2, 2} around the origin spans -1 to 1 on both axes.
Shape2D B(Vec2 center, Vec2 size, float degrees = 0.0f) { return Shape2D::Box(center, size, degrees); }

struct OverlapCase {
  const char* name;
  Shape2D a;
  Shape2D b;
  bool overlap;
};

const OverlapCase kOverlapCases[] = {
    {"circles crossing", C({0, 0}, 1), C({1.5f, 0}, 1), true},
    {"circles apart", C({0, 0}, 1), C({2.01f, 0}, 1), false},
    {"circles touching", C({0, 0}, 1), C({2, 0}, 1), true},
    {"circle inside circle", C({0, 0}, 3), C({0.5f, 0}, 0.5f), true},
    {"circle touching box edge", C({2, 0}, 1), B({0, 0}, {2, 2}), true},
    {"circle off box corner, inside its bounds", C({1.5f, 1.5f}, 0.7f), B({0, 0}, {2, 2}), false},
    {"circle reaching box corner", C({1.5f, 1.5f}, 0.71f), B({0, 0}, {2, 2}), true},
    {"circle inside box", C({0.2f, 0.1f}, 0.1f), B({0, 0}, {2, 2}), true},
    {"circle beside diamond, inside its bounds", C({1.1f, 1.1f}, 0.3f), B({0, 0}, {2, 2}, 45), false},
    {"circle reaching diamond face", C({1.1f, 1.1f}, 0.6f), B({0, 0}, {2, 2}, 45), true},
    {"circle touching end of upright bar", C({0, 2.5f}, 0.5f), B({0, 0}, {4, 1}, 90), true},
    {"boxes sharing an edge", B({0, 0}, {2, 2}), B({2, 0}, {2, 2}), true},
    {"boxes a hair apart", B({0, 0}, {2, 2}), B({2.01f, 0}, {2, 2}), false},
    {"square off diamond, inside its bounds", B({0, 0}, {2, 2}, 45), B({1.3f, 1.3f}, {1, 1}), false},
    {"square corner in diamond", B({0, 0}, {2, 2}, 45), B({1, 1}, {1, 1}), true},
    {"crossing rotated bars", B({0, 0}, {4, 0.2f}, 30), B({0, 0.5f}, {4, 0.2f}, -30), true},
    {"parallel rotated bars apart", B({0, 0}, {4, 0.2f}, 30), B({0, 0.5f}, {4, 0.2f}, 30), false},
    {"box inside box", B({0, 0}, {4, 4}, 10), B({0.3f, 0}, {1, 1}, 70), true},
};

class ShapeOverlap : public testing::TestWithParam<OverlapCase> {};

TEST_P(ShapeOverlap, AgreesBothWays) {
  const OverlapCase& c = GetParam();
  EXPECT_EQ(Overlap(c.a, c.b), c.overlap);
  EXPECT_EQ(Overlap(c.b, c.a), c.overlap);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShapeOverlap, testing::ValuesIn(kOverlapCases), CaseName<OverlapCase>);

struct RayCase {
  const char* name;
  Shape2D shape;
  Vec2 origin;
  Vec2 direction;
  float maxDistance;
  bool hit;
  // From here on the values are compared only when a hit is expected.
  float distance;
  Vec2 point;
  Vec2 normal;
};

// Reach and grazing contact are inclusive. A start inside a shape hits at distance 0, at the
// origin itself, with the normal against the ray. The diamond's left corner is at 5 - kRoot2; half
// a unit higher its 45 degree face lies half a unit further right, which gives the added 0.5.
const RayCase kRayCases[] = {
    {"circle ahead", C({5, 0}, 1), {0, 0}, {1, 0}, 10, true, 4, {4, 0}, {-1, 0}},
    {"circle behind", C({5, 0}, 1), {0, 0}, {-1, 0}, 10, false, 0, {}, {}},
    {"circle just out of reach", C({5, 0}, 1), {0, 0}, {1, 0}, 3.9f, false, 0, {}, {}},
    {"circle at exactly the reach", C({5, 0}, 1), {0, 0}, {1, 0}, 4, true, 4, {4, 0}, {-1, 0}},
    {"start inside circle", C({0, 0}, 2), {0.5f, 0}, {1, 0}, 10, true, 0, {0.5f, 0}, {-1, 0}},
    {"grazing circle", C({5, 1}, 1), {0, 0}, {1, 0}, 10, true, 5, {5, 0}, {0, -1}},
    {"box face", B({5, 0}, {2, 2}), {0, 0}, {1, 0}, 10, true, 4, {4, 0}, {-1, 0}},
    {"box from above", B({5, 0}, {2, 2}), {5, 5}, {0, -1}, 10, true, 4, {5, 1}, {0, 1}},
    {"diamond face",
     B({5, 0}, {2, 2}, 45),
     {0, 0.5f},
     {1, 0},
     10,
     true,
     5 - kRoot2 + 0.5f,
     {5 - kRoot2 + 0.5f, 0.5f},
     {-1 / kRoot2, 1 / kRoot2}},
    {"start inside box", B({5, 0}, {2, 2}, 30), {5.2f, 0.1f}, {0, 1}, 10, true, 0, {5.2f, 0.1f}, {0, -1}},
    {"parallel past box", B({5, 0}, {2, 2}), {0, 1.5f}, {1, 0}, 10, false, 0, {}, {}},
    {"along box edge", B({5, 0}, {2, 2}), {0, 1}, {1, 0}, 10, true, 4, {4, 1}, {-1, 0}},
};

class ShapeRay : public testing::TestWithParam<RayCase> {};

TEST_P(ShapeRay, HitsAtTheRightPlace) {
  const RayCase& c = GetParam();
  RayHit hit;
  ASSERT_EQ(RayCast(c.shape, c.origin, c.direction, c.maxDistance, hit), c.hit);
  if (!c.hit) return;
  EXPECT_NEAR(hit.distance, c.distance, kEps);
  EXPECT_NEAR(hit.point.x, c.point.x, kEps);
  EXPECT_NEAR(hit.point.y, c.point.y, kEps);
  EXPECT_NEAR(hit.normal.x, c.normal.x, kEps);
  EXPECT_NEAR(hit.normal.y, c.normal.y, kEps);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShapeRay, testing::ValuesIn(kRayCases), CaseName<RayCase>);

TEST(Shape2D, ClosestPointIsOnTheOutlineOrThePointItselfInside) {
  struct Case {
    Shape2D shape;
    Vec2 point;
    Vec2 expected;
  };
  const Case cases[] = {
      {C({0, 0}, 2), {4, 0}, {2, 0}},
      {C({0, 0}, 2), {0.5f, 0.5f}, {0.5f, 0.5f}},
      {B({0, 0}, {2, 2}), {3, 3}, {1, 1}},
      {B({0, 0}, {2, 2}), {3, 0.5f}, {1, 0.5f}},
      {B({0, 0}, {2, 2}), {0.3f, -0.7f}, {0.3f, -0.7f}},
      {B({0, 0}, {2, 2}, 45), {3, 0}, {kRoot2, 0}},
  };
  for (const Case& c : cases) {
    const Vec2 p = c.shape.ClosestPoint(c.point);
    EXPECT_NEAR(p.x, c.expected.x, kEps) << c.point.x << "," << c.point.y;
    EXPECT_NEAR(p.y, c.expected.y, kEps) << c.point.x << "," << c.point.y;
  }
}

TEST(Shape2D, BoundsOfTurnedBoxesCoverTheirCorners) {
  // A quarter turn makes 2 by 4 into 4 by 2, so around (1, 2) the bounds run from -1 to 3 across
  // and from 1 to 3 upwards.
  const Aabb upright = B({1, 2}, {2, 4}, 90).Bounds();
  EXPECT_EQ(upright.min, Vec2(-1, 1));  // quarter turns are exact
  EXPECT_EQ(upright.max, Vec2(3, 3));
  const Aabb diamond = B({0, 0}, {2, 2}, 45).Bounds();
  EXPECT_NEAR(diamond.max.x, kRoot2, kEps);
  EXPECT_NEAR(diamond.min.y, -kRoot2, kEps);
}

}  // namespace
