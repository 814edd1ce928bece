/*
 * Checks that the helper computes the screen edges from the main camera at each call, by moving
 * and zooming the camera without ticking the scene.
 */
#include "presentation/ScreenSizeHelper.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "presentation/DeviceScreen.h"

namespace gorvo {
namespace {

TEST(ScreenSizeHelper, ReadsTheMainCamerasEdgesOnEveryCall) {
  // The device size outlives this test, so it is saved and put back below.
  const engine::Vec2 device = DeviceScreen::Size();
  DeviceScreen::SetSize({1080.0f, 1920.0f});
  engine::Scene scene;
  auto* helper = scene.CreateObject("ScreenSizeHelper")->AddComponent<ScreenSizeHelper>();
  EXPECT_EQ(ScreenSizeHelper::Instance(), helper);
  EXPECT_EQ(helper->lastScreenSize(), engine::Vec2(1080.0f, 1920.0f));
  DeviceScreen::SetSize(device);
  EXPECT_EQ(helper->ScreenLeftEdge(), 0.0f) << "no camera yet";

  engine::GameObject* camObject = scene.CreateObject("MainCamera");
  auto* cam = camObject->AddComponent<engine::Camera>();
  cam->SetOrthographicSize(4.0f);
  cam->SetAspect(0.5f);  // 4 x 8 world units
  camObject->transform().SetPosition({1.0f, 2.0f, -10.0f});
  // The orthographic size is half the height: 4 up and down from y 2, and with aspect 0.5, 2 to
  // each side of x 1.
  EXPECT_FLOAT_EQ(helper->ScreenLeftEdge(), -1.0f);
  EXPECT_FLOAT_EQ(helper->ScreenRightEdge(), 3.0f);
  EXPECT_FLOAT_EQ(helper->ScreenTopEdge(), 6.0f);
  EXPECT_FLOAT_EQ(helper->ScreenBottomEdge(), -2.0f);

  // No lag: a move and a zoom show at once.
  camObject->transform().SetPosition({-5.0f, 0.0f, -10.0f});
  // Half the height is now 2 and half the width 1.
  cam->SetOrthographicSize(2.0f);
  EXPECT_FLOAT_EQ(helper->ScreenLeftEdge(), -6.0f);
  EXPECT_FLOAT_EQ(helper->ScreenRightEdge(), -4.0f);
  EXPECT_FLOAT_EQ(helper->ScreenTopEdge(), 2.0f);
  EXPECT_FLOAT_EQ(helper->ScreenBottomEdge(), -2.0f);
}

}  // namespace
}  // namespace gorvo
