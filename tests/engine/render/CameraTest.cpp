/*
 * Checks the camera's conversions between world, viewport and screen space, then how CameraFollow
 * steers a camera after a player. The follow tests share a fixture whose first tick starts the
 * rig; after that each test moves the player or changes the rig, ticks the scene and reads the
 * camera's position or size. Nothing moves between ticks, so a change must be followed by a tick
 * before it is checked.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/render/CameraFollow.h"
#include "engine/scene/Scene.h"

using namespace gorvo::engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

TEST(Camera, WorldScreenAndViewportRoundTrip) {
  Scene scene;
  GameObject* o = scene.CreateObject("cam");
  o->transform().SetPosition({3.0f, -2.0f, -10.0f});
  auto* cam = o->AddComponent<Camera>();
  cam->SetOrthographicSize(8.0f);
  // The orthographic size is half the view height, so 8 gives a view 16 units high and 16 x 0.5625
  // = 9 wide. That is where the 4.5 and 8 in the corner checks come from.
  cam->SetAspect(540.0f / 960.0f);
  const Vec2 pixels{540, 960};

  // Corners and centre land where the conventions say.
  EXPECT_EQ(cam->WorldToScreen({3, -2}, pixels), (Vec2{270, 480}));
  // Viewport y grows upwards while screen y grows downwards, so viewport (0, 1) has to come out as
  // screen (0, 0).
  const Vec2 topLeft = cam->ViewportToWorld({0, 1});
  EXPECT_NEAR(topLeft.x, 3.0f - 4.5f, 1e-5f);
  EXPECT_NEAR(topLeft.y, -2.0f + 8.0f, 1e-5f);
  const Vec2 s = cam->WorldToScreen(topLeft, pixels);
  EXPECT_NEAR(s.x, 0.0f, 1e-3f);
  EXPECT_NEAR(s.y, 0.0f, 1e-3f);
  // 960 pixels over 16 world units make 60 pixels a unit.
  EXPECT_FLOAT_EQ(cam->PixelsPerUnit(pixels), 60.0f);

  // Includes a point far outside the view, as the conversions must not clamp.
  const Vec2 points[] = {{0, 0}, {7.5f, 1.25f}, {-100, 40}, {3.001f, -2.002f}};
  for (Vec2 p : points) {
    const Vec2 back = cam->ScreenToWorld(cam->WorldToScreen(p, pixels), pixels);
    EXPECT_NEAR(back.x, p.x, 1e-4f);
    EXPECT_NEAR(back.y, p.y, 1e-4f);
    const Vec2 viaViewport = cam->ViewportToWorld(cam->WorldToViewport(p));
    EXPECT_NEAR(viaViewport.x, p.x, 1e-4f);
    EXPECT_NEAR(viaViewport.y, p.y, 1e-4f);
  }
}

class CameraFollowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player = scene.CreateObject("player");
    GameObject* o = scene.CreateObject("cam");
    cam = o->AddComponent<Camera>();
    cam->SetOrthographicSize(5.0f);
    cam->SetAspect(0.5f);  // view 5 x 10 world units
    rig = o->AddComponent<CameraFollow>();
    rig->target = player;
    // The zone is given as fractions of the view: 0.4 x 5 and 0.2 x 10 are both 2 units across,
    // hence 1 to either side.
    rig->softZone = {0.4f, 0.2f};  // +-1 unit horizontally, +-1 unit vertically
    // Without damping the camera closes the whole gap in one tick, so tests can expect exact
    // positions.
    rig->damping = 0.0f;
    scene.Tick(kFrame);  // Start snaps onto the player
  }
  Vec2 CameraAt() const { return cam->position(); }

  Scene scene;
  GameObject* player = nullptr;
  Camera* cam = nullptr;
  CameraFollow* rig = nullptr;
};

TEST_F(CameraFollowTest, HoldsStillWhileTheTargetIsInsideTheSoftZone) {
  EXPECT_EQ(CameraAt(), (Vec2{0, 0}));
  const Vec2 inside[] = {{0.9f, 0}, {-0.9f, 0.9f}, {0.5f, -0.95f}};
  for (Vec2 p : inside) {
    player->transform().SetPosition(p);
    scene.Tick(kFrame);
    EXPECT_EQ(CameraAt(), (Vec2{0, 0})) << p.x << "," << p.y;
  }
}

TEST_F(CameraFollowTest, MovesToBringTheTargetBackToTheZoneEdge) {
  player->transform().SetPosition({3.0f, -0.5f});
  scene.Tick(kFrame);
  EXPECT_NEAR(CameraAt().x, 2.0f, 1e-5f);  // target now on the zone's right edge
  EXPECT_NEAR(CameraAt().y, 0.0f, 1e-5f);  // y stayed inside the zone

  // With damping the camera closes part of the gap each frame, never overshooting.
  rig->damping = 0.5f;
  // The camera comes to rest with the target on the zone's edge, at y = 6 - 1 = 5. Thirty ticks
  // must keep approaching that value without reaching it.
  player->transform().SetPosition({2.0f, 6.0f});
  float last = CameraAt().y;
  for (int i = 0; i < 30; ++i) {
    scene.Tick(kFrame);
    EXPECT_GT(CameraAt().y, last);
    EXPECT_LT(CameraAt().y, 5.0f);
    last = CameraAt().y;
  }
}

TEST_F(CameraFollowTest, ZoomEndsExactlyOnTargetAndBoundsClampTheView) {
  rig->ZoomTo(8.0f, 0.5f);
  scene.Tick(kFrame);
  EXPECT_TRUE(rig->zooming());
  EXPECT_GT(cam->orthographicSize(), 5.0f);
  rig->ZoomTo(6.0f, 0.25f);  // a new zoom replaces the running one
  // 21 ticks in all are 0.35 s: past the new zoom's 0.25 s but short of the first one's 0.5 s, so
  // a finished zoom shows the first was dropped.
  for (int i = 0; i < 20; ++i) scene.Tick(kFrame);
  EXPECT_FALSE(rig->zooming());
  EXPECT_EQ(cam->orthographicSize(), 6.0f);

  // At size 6 the view is 6 x 12, so the centre may only range over x from -7 to 7 and y from -4
  // to 4. The player is far beyond a corner, which pins both axes.
  rig->bounds = WorldRect{{-10, -10}, {10, 10}};
  player->transform().SetPosition({50, -50});
  scene.Tick(kFrame);
  EXPECT_NEAR(CameraAt().x, 10.0f - 3.0f, 1e-4f);  // half width = 6 x 0.5
  EXPECT_NEAR(CameraAt().y, -10.0f + 6.0f, 1e-4f);
}

}  // namespace
