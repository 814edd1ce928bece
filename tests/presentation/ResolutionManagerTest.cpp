#include "presentation/ResolutionManager.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/scene/Scene.h"

namespace gorvo {
namespace {

using engine::Vec3;

constexpr double kFrame = 1.0 / 60.0;

// A camera at (3, -2) showing 5 x 10 world units, with its rig and the manager on its object.
class ResolutionManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    camObject = scene.CreateObject("MainCamera");
    camObject->transform().SetPosition({3.0f, -2.0f, -10.0f});
    cam = camObject->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(5.0f);
    cam->SetAspect(0.5f);
    rig = camObject->AddComponent<engine::CameraFollow>();
    rig->damping = 0.0f;
    resolution = camObject->AddComponent<ResolutionManager>();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Tick(kFrame);
  }
  void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
  // The edges must match the camera's view as it is now.
  void ExpectEdgesOfCamera() const {
    EXPECT_FLOAT_EQ(resolution->ScreenLeftEdge(), cam->ViewportToWorld({0, 0}).x);
    EXPECT_FLOAT_EQ(resolution->ScreenBottomEdge(), cam->ViewportToWorld({0, 0}).y);
    EXPECT_FLOAT_EQ(resolution->ScreenRightEdge(), cam->ViewportToWorld({1, 1}).x);
    EXPECT_FLOAT_EQ(resolution->ScreenTopEdge(), cam->ViewportToWorld({1, 1}).y);
  }

  engine::Scene scene;
  engine::GameObject* camObject = nullptr;
  engine::Camera* cam = nullptr;
  engine::CameraFollow* rig = nullptr;
  ResolutionManager* resolution = nullptr;
};

TEST_F(ResolutionManagerTest, EdgesAreTheCamerasViewFromCreation) {
  EXPECT_EQ(ResolutionManager::Instance(), resolution);
  EXPECT_FLOAT_EQ(resolution->ScreenLeftEdge(), 0.5f);
  EXPECT_FLOAT_EQ(resolution->ScreenRightEdge(), 5.5f);
  EXPECT_FLOAT_EQ(resolution->ScreenBottomEdge(), -7.0f);
  EXPECT_FLOAT_EQ(resolution->ScreenTopEdge(), 3.0f);
  EXPECT_EQ(resolution->ScreenBottomLeft(), Vec3(0.5f, -7.0f, 0.0f));
  EXPECT_EQ(resolution->ScreenTopRight(), Vec3(5.5f, 3.0f, 0.0f));
  EXPECT_FLOAT_EQ(resolution->ScreenHigh(), 10.0f);
  EXPECT_FLOAT_EQ(resolution->ScreenWidth(), 5.0f);
  EXPECT_EQ(resolution->ScreenCentre(), Vec3(3.0f, -2.0f, 0.0f));
}

TEST_F(ResolutionManagerTest, IsPointInScreenIncludesTheEdgesAndTheOffsets) {
  struct Case {
    Vec3 point;
    float offsetX, offsetY;
    bool inside;
  };
  const Case cases[] = {
      {{0.5f, 0.0f}, 0, 0, true},   // on the left edge
      {{5.5f, 0.0f}, 0, 0, true},   // right edge
      {{3.0f, 3.0f}, 0, 0, true},   // top edge
      {{3.0f, -7.0f}, 0, 0, true},  // bottom edge
      {{0.5f, 3.0f}, 0, 0, true},   // top-left corner
      {{0.49f, 0.0f}, 0, 0, false},   {{5.51f, 0.0f}, 0, 0, false},  {{3.0f, 3.01f}, 0, 0, false},
      {{3.0f, -7.01f}, 0, 0, false},  {{0.0f, 0.0f}, 0.5f, 0, true},  // the offset widens the test on x only
      {{0.0f, 3.5f}, 0.5f, 0, false}, {{3.0f, 3.5f}, 0, 0.5f, true}, {{-0.01f, 0.0f}, 0.5f, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(resolution->IsPointInScreen(c.point, c.offsetX, c.offsetY), c.inside)
        << "(" << c.point.x << ", " << c.point.y << ") offsets " << c.offsetX << ", " << c.offsetY;
}

TEST_F(ResolutionManagerTest, EdgesFollowACameraMoveWithinFiveFramesAndOnlyAMove) {
  Frames(10);
  // The size changes behind the manager's back: without a move there is no recomputation.
  rig->SetSize(7.0f);
  Frames(10);
  EXPECT_FLOAT_EQ(resolution->ScreenHigh(), 10.0f) << "a still camera leaves the edges alone";

  camObject->transform().SetPosition({-4.0f, 6.0f, -10.0f});
  Frames(ResolutionManager::kEdgeCheckFrames);
  ExpectEdgesOfCamera();
  EXPECT_FLOAT_EQ(resolution->ScreenHigh(), 14.0f);
  EXPECT_FLOAT_EQ(resolution->ScreenLeftEdge(), -4.0f - 3.5f);
}

TEST_F(ResolutionManagerTest, AFramingZoomSetsTheRigAndEndsExactlyOnItsSize) {
  struct Case {
    const char* name;
    float timeScale;
  };
  // Real time: a menu's zoom also runs while the game is paused.
  for (const Case c : {Case{"running", 1.0f}, Case{"paused", 0.0f}}) {
    SCOPED_TRACE(c.name);
    scene.clock().SetTimeScale(c.timeScale);
    rig->SetSize(5.0f);
    resolution->gameCamSize = 8.0f;
    resolution->gameSoftZone = 0.3f;
    resolution->gameOffset = {0.0f, 2.0f};
    resolution->zoomTime = 0.5f;

    resolution->ZoomInGamePannel();
    EXPECT_TRUE(resolution->Zooming());
    EXPECT_EQ(rig->offset, engine::Vec2(0.0f, 2.0f));
    EXPECT_EQ(rig->softZone, engine::Vec2(0.3f, 0.3f));
    Seconds(0.25);
    EXPECT_GT(cam->orthographicSize(), 5.0f);
    EXPECT_LT(cam->orthographicSize(), 8.0f);
    ExpectEdgesOfCamera();  // refreshed on every step

    Seconds(0.3);
    EXPECT_FALSE(resolution->Zooming());
    EXPECT_EQ(rig->size(), 8.0f);
    EXPECT_EQ(cam->orthographicSize(), 8.0f);
    EXPECT_FLOAT_EQ(resolution->ScreenHigh(), 16.0f);
  }
}

TEST_F(ResolutionManagerTest, ASecondZoomKillsTheFirstAndEndsOnItsOwnSize) {
  resolution->gameCamSize = 9.0f;
  resolution->uiCamSize = 3.0f;
  resolution->uiSoftZone = 0.0f;
  resolution->uiOffset = {0.0f, -1.5f};
  resolution->zoomTime = 0.5f;

  resolution->ZoomInGamePannel();
  Seconds(0.3);
  const float midway = rig->size();
  EXPECT_GT(midway, 5.0f);
  resolution->ZoomInUiPanel();
  EXPECT_TRUE(resolution->Zooming());
  EXPECT_EQ(rig->offset, engine::Vec2(0.0f, -1.5f));
  Seconds(0.25);  // past the end of the first zoom
  EXPECT_TRUE(resolution->Zooming()) << "the first zoom never completes";
  EXPECT_LT(rig->size(), midway) << "heading for the second target from where the first stopped";

  Seconds(0.3);
  EXPECT_FALSE(resolution->Zooming());
  EXPECT_EQ(rig->size(), 3.0f);
  EXPECT_FLOAT_EQ(resolution->ScreenHigh(), 6.0f);
}

TEST_F(ResolutionManagerTest, CanvasFittingPutsTheCanvasCornerOnTheViewBorder) {
  // A 720 x 1280 canvas at 100 pixels a unit is 7.2 x 12.8 units; on a 9:16 view its corner
  // (-3.6, -6.4) from the centre sits on the border at an orthographic size of 6.4.
  engine::GameObject* canvas = scene.CreateObject("Canvas");
  canvas->transform().SetPosition({3.0f, -2.0f, 0.0f});
  resolution->canvasScreenSize = canvas;
  cam->SetAspect(9.0f / 16.0f);
  resolution->RefreshResolution();
  const Vec3 corner{3.0f - 3.6f, -2.0f - 6.4f, 0.0f};

  for (float startSize : {4.0f, 6.4f, 9.0f}) {
    SCOPED_TRACE(startSize);
    rig->SetSize(startSize);
    const bool visibleAtStart = ResolutionManager::PointIsVisibleToCamera(corner, *cam);
    resolution->ZoomCameraToCanvasSize();
    EXPECT_NEAR(cam->orthographicSize(), 6.4f, 0.011f);
    // Zooming out stops once the corner is in; zooming in once it has just left.
    EXPECT_NE(ResolutionManager::PointIsVisibleToCamera(corner, *cam), visibleAtStart);
    EXPECT_EQ(rig->size(), cam->orthographicSize()) << "the rig keeps the fitted size";
    ExpectEdgesOfCamera();
  }
}

}  // namespace
}  // namespace gorvo
