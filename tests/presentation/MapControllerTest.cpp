/*
 * Tests the map's clamping, its normalised coordinates, random item positions and background tint
 * on a map built by BuildMap in a bare scene. The map is deliberately off the origin and at a z of
 * its own, so code that forgets the map's position gives wrong numbers. Time passes only through
 * scene.Tick, which Seconds() calls in fixed steps.
 */
#include "presentation/MapController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "presentation/BattlefieldLayout.h"

namespace gorvo {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr double kFrame = 1.0 / 60.0;

// A 12 x 24 map centred on (1, 2) at z = -1 (x -5..7, y -10..14), with a mini-map box of the
// map's size.
class MapControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BattlefieldLayout layout;
    layout.mapBox = {{1.0f, 2.0f}, {12.0f, 24.0f}};
    layout.miniMapSize = {12.0f, 24.0f};
    map = BuildMap(scene, layout);
    // Moved after building, so the expected borders follow from this position and the box size: x
    // 1 - 6 to 1 + 6, y 2 - 12 to 2 + 12.
    map->transform().SetPosition({1.0f, 2.0f, -1.0f});
  }
  void Seconds(double s) {
    // Adding 0.5 rounds to the nearest frame; plain truncation could lose one when the division
    // lands just below a whole number. 5 seconds make 300 ticks.
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) scene.Tick(kFrame);
  }

  engine::Scene scene;
  MapController* map = nullptr;
};

TEST_F(MapControllerTest, ClampInMapKeepsInsidePointsAndPullsOthersOntoTheBorder) {
  struct Case {
    const char* name;
    Vec3 point;
    Vec3 expected;
  };
  // The result takes the map's z of -1 whatever z the point has, even for a point inside.
  const Case cases[] = {
      {"inside", {2.5f, -3.0f, 4.0f}, {2.5f, -3.0f, -1.0f}},
      {"on the border", {7.0f, 14.0f, 0.0f}, {7.0f, 14.0f, -1.0f}},
      {"left", {-9.0f, 0.0f, 0.0f}, {-5.0f, 0.0f, -1.0f}},
      {"right", {30.0f, 1.0f, 0.0f}, {7.0f, 1.0f, -1.0f}},
      {"above", {0.0f, 20.0f, 0.0f}, {0.0f, 14.0f, -1.0f}},
      {"below", {3.0f, -11.0f, 0.0f}, {3.0f, -10.0f, -1.0f}},
      {"top left", {-8.0f, 15.0f, 0.0f}, {-5.0f, 14.0f, -1.0f}},
      {"top right", {9.0f, 99.0f, 0.0f}, {7.0f, 14.0f, -1.0f}},
      {"bottom left", {-6.0f, -30.0f, 0.0f}, {-5.0f, -10.0f, -1.0f}},
      {"bottom right", {8.0f, -10.5f, 0.0f}, {7.0f, -10.0f, -1.0f}},
  };
  for (const Case& c : cases) EXPECT_EQ(map->ClampInMap(c.point), c.expected) << c.name;
}

TEST_F(MapControllerTest, ClampInMapUsesTheBoxOffset) {
  // The centre moves to y 2 + 10 = 12. A point at y -3, inside the box before, must now be pulled
  // up to 0.
  map->mapBox->SetOffset({0.0f, 10.0f});  // the box now spans y 0..24
  EXPECT_EQ(map->ClampInMap({0.0f, -3.0f, 0.0f}), Vec3(0.0f, 0.0f, -1.0f));
  EXPECT_EQ(map->ClampInMap({0.0f, 30.0f, 0.0f}), Vec3(0.0f, 24.0f, -1.0f));
}

TEST_F(MapControllerTest, GetVectorPosMapsCornersAndCentre) {
  struct Case {
    Vec3 point;
    Vec2 expected;
  };
  // The offset from centre to point is divided by the size with its sign turned: for the corner
  // (7, 14), (1 - 7) / 12 = -0.5 and (2 - 14) / 24 = -0.5.
  const Case cases[] = {
      {{1.0f, 2.0f, 0.0f}, {0.0f, 0.0f}},    {{7.0f, 14.0f, 0.0f}, {-0.5f, -0.5f}},
      {{-5.0f, -10.0f, 0.0f}, {0.5f, 0.5f}}, {{-5.0f, 14.0f, 0.0f}, {0.5f, -0.5f}},
      {{7.0f, -10.0f, 0.0f}, {-0.5f, 0.5f}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(map->GetVectorPos(c.point), c.expected) << "(" << c.point.x << ", " << c.point.y << ")";
}

TEST_F(MapControllerTest, RandomItemPositionsKeepOneUnitOffEveryBorderAndFillTheRest) {
  // Start beyond any map position and the wrong way round, so the first draw replaces both.
  Vec2 lo{1e9f, 1e9f};
  Vec2 hi{-1e9f, -1e9f};
  for (int i = 0; i < 4000; ++i) {
    const Vec3 p = map->GetRandomItemPos();
    EXPECT_EQ(p.z, -1.0f);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  EXPECT_GE(lo.x, -4.0f);
  EXPECT_LE(hi.x, 6.0f);
  EXPECT_GE(lo.y, -9.0f);
  EXPECT_LE(hi.y, 13.0f);
  // The draws must also come within 0.1 of each limit, or a generator stuck near the centre would
  // pass. That is why so many are taken.
  EXPECT_LT(lo.x, -3.9f);
  EXPECT_GT(hi.x, 5.9f);
  EXPECT_LT(lo.y, -8.9f);
  EXPECT_GT(hi.y, 12.9f);

  // The box spans x 0.25 to 1.75, and one unit off each side would put the lower limit, 1.25,
  // above the upper, 0.75. The centre, 1, is expected instead.
  map->mapBox->SetSize({1.5f, 24.0f});  // narrower than the two borders
  for (int i = 0; i < 50; ++i) EXPECT_EQ(map->GetRandomItemPos().x, 1.0f);
}

TEST_F(MapControllerTest, TheMapBoxesStayOutOfPhysics) {
  std::vector<engine::Collider2D*> hits;
  // The circle lies wholly inside the map box and the query takes all layers, so a map box known
  // to physics would be hit.
  EXPECT_EQ(scene.physics().OverlapCircleAll({1.0f, 2.0f}, 3.0f, engine::kAllLayers, hits), 0);
}

TEST_F(MapControllerTest, TintTweensOverTenSecondsAndANewTintReplacesTheRunningOne) {
  const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
  const engine::Color blue{0.0f, 0.0f, 1.0f, 1.0f};
  engine::SpriteRenderer* bg = map->bg.Get();
  ASSERT_NE(bg, nullptr);
  map->SetBG(red);
  Seconds(5.0);
  // Green is the channel to watch: it falls from 1 in white to 0 in red, so a value in between
  // shows the tween under way.
  EXPECT_GT(bg->color().g, 0.0f);
  EXPECT_LT(bg->color().g, 1.0f);
  map->SetBG(blue);
  EXPECT_EQ(scene.tweens().activeCount(), 1u) << "the red tint was stopped";
  // The extra 0.1 seconds carries the clock past the end, so the final colour can be compared
  // exactly.
  Seconds(MapController::kBgTintSeconds + 0.1);
  EXPECT_EQ(bg->color(), blue);
  map->ResetBG();
  Seconds(MapController::kBgTintSeconds + 0.1);
  EXPECT_EQ(bg->color(), engine::Color::White());
}

}  // namespace
}  // namespace gorvo
