/*
 * Builds paths from a start point and a list of points, then checks the stored samples, the total
 * length and the lookup by distance. Waypoints must be hit exactly by the Catmull-Rom form, while
 * the Bezier form takes its points in threes. Build is called again on a used path, which replaces
 * the earlier result.
 */
#include "engine/tween/TweenPath.h"

#include <gtest/gtest.h>

#include <vector>

using namespace gorvo::engine;

namespace {

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

TEST(TweenPath, CatmullRomPassesThroughEveryWaypoint) {
  const Vec3 start{0, 0, 0};
  const std::vector<Vec3> waypoints{{2, 3, 0}, {5, -1, 0}, {7, 4, 0}, {9, 0, 0}};
  TweenPath path;
  path.Build(start, waypoints, PathType::CatmullRom, 10);
  // The start gives one sample and each of the four segments adds ten, so 41 in all; waypoint i
  // closes segment i, which puts waypoint 1 at sample 20.
  ASSERT_EQ(path.samples().size(), 1 + waypoints.size() * 10);
  ExpectNear(path.samples()[0], start);
  for (size_t i = 0; i < waypoints.size(); ++i) ExpectNear(path.samples()[(i + 1) * 10], waypoints[i]);
  ExpectNear(path.PointAt(path.length()), waypoints.back());
  ExpectNear(path.PointAt(-1.0f), start);
  // A curve, not the polyline of its waypoints: it is longer than the chords.
  float chords = Vec3::Distance(start, waypoints[0]);
  for (size_t i = 1; i < waypoints.size(); ++i) chords += Vec3::Distance(waypoints[i - 1], waypoints[i]);
  EXPECT_GT(path.length(), chords);
}

TEST(TweenPath, BezierFollowsItsControlPointsToItsEnd) {
  const Vec3 start{0, 0, 0};
  const Vec3 c1{0, 4, 0}, c2{4, 4, 0}, end{4, 0, 1};
  TweenPath path;
  path.Build(start, std::vector<Vec3>{c1, c2, end, {9, 9, 9}}, PathType::CubicBezier, 10);  // last point: no triple
  // Two controls and an end make one curve; the fourth point is dropped, leaving 1 + 10 samples,
  // with sample 3 at t = 0.3.
  ASSERT_EQ(path.samples().size(), 11u);
  // B(0.3) from the Bernstein weights 0.343, 0.441, 0.189, 0.027.
  ExpectNear(path.samples()[3], start * 0.343f + c1 * 0.441f + c2 * 0.189f + end * 0.027f);
  ExpectNear(path.samples().back(), end);
  ExpectNear(path.PointAt(path.length() + 5.0f), end);
}

TEST(TweenPath, PointAtMovesByArcLengthAndReportsDirection) {
  TweenPath path;
  path.Build({0, 0, 0}, std::vector<Vec3>{{0, 3, 0}, {4, 3, 0}}, PathType::CubicBezier, 1);  // nothing: no triple
  EXPECT_EQ(path.length(), 0.0f);
  // Starts non-zero so that the check below shows an empty path overwrites it with zero.
  Vec2 direction{1, 1};
  ExpectNear(path.PointAt(1.0f, &direction), {0, 0, 0});
  EXPECT_EQ(direction, Vec2{});

  // One sample a segment: the straight-line polyline 0 -> (0,3) -> (4,3), length 7.
  path.Build({0, 0, 0}, std::vector<Vec3>{{0, 3, 0}, {4, 3, 0}}, PathType::CatmullRom, 1);
  EXPECT_FLOAT_EQ(path.length(), 7.0f);
  // Three of the 5 units go up the first leg and 2 along the second, giving (2, 3) and a direction
  // of +x.
  ExpectNear(path.PointAt(5.0f, &direction), {2, 3, 0});
  EXPECT_EQ(direction, (Vec2{1, 0}));
  ExpectNear(path.PointAt(1.5f, &direction), {0, 1.5f, 0});
  EXPECT_EQ(direction, (Vec2{0, 1}));
}
