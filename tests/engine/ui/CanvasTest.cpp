/*
 * Checks how a canvas derives its scale and size from the window, how anchored elements react, and
 * how root canvases are ordered. Screen points are pixels from the top left with y down, while
 * canvas points have their origin at the centre with y up. A resize is followed by Rebuild before
 * an element's rect is read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/UiTestScene.h"

using namespace gorvo::engine;
using gorvo::engine::test::ExpectRectNear;
using gorvo::engine::test::UiTestScene;

namespace {

struct ScaleCase {
  Vec2 screen;
  float match;
  float scale;
  Vec2 canvasSize;
};

TEST(Canvas, ScalesTheReferenceResolutionToTheWindow) {
  // Match 0.5 blends the two ratios geometrically: 1440/720 = 2 and 1280/1280 = 1 give sqrt(2) =
  // 1.41421, not 1.5, and the canvas width becomes 1440 / 1.41421 = 1018.23.
  const ScaleCase cases[] = {
      {{720, 1280}, 0.0f, 1.0f, {720, 1280}},
      {{1440, 2560}, 0.5f, 2.0f, {720, 1280}},
      {{1080, 1280}, 0.0f, 1.5f, {720, 853.333f}},  // wider than the reference, matched by width
      {{1080, 1280}, 1.0f, 1.0f, {1080, 1280}},     // the same window matched by height
      {{1440, 1280}, 0.5f, 1.41421f, {1018.23f, 905.097f}},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
    UiTestScene ui;
    ui.canvas->SetScreenSize(c.screen);
    ui.canvas->SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(ui.canvas->scaleFactor(), c.scale, 1e-4);
    EXPECT_NEAR(ui.canvas->size().x, c.canvasSize.x, 1e-2);
    EXPECT_NEAR(ui.canvas->size().y, c.canvasSize.y, 1e-2);
    // The window's top-left corner is the canvas's top-left corner, y up.
    const Vec2 topLeft = ui.canvas->ScreenToCanvas({0, 0});
    EXPECT_NEAR(topLeft.x, -c.canvasSize.x / 2, 1e-2);
    EXPECT_NEAR(topLeft.y, c.canvasSize.y / 2, 1e-2);
    const Vec2 back = ui.canvas->CanvasToScreen(ui.canvas->ScreenToCanvas({123, 456}));
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, 456, 1e-3);
  }
}

TEST(Canvas, ElementsAnchoredToTheCanvasFollowTheWindow) {
  UiTestScene ui;
  RectTransform* coins = ui.AddRect("coins", nullptr, {-10, -10}, {100, 40}, {1, 1}, {1, 1}, {1, 1});
  // The canvas corner is (360, 640); the 10 unit inset puts the pivot at (350, 630), and the 100 x
  // 40 size extends left and down from there.
  ExpectRectNear(coins->RectInCanvas(), {{250, 590}, {350, 630}});
  ui.canvas->SetScreenSize({1080, 1280});  // wider: 720 x 853.3 units by width
  ui.canvas->Rebuild();
  // Half the new height is 426.667, so the top edge lands at 416.667 while x stays as it was.
  ExpectRectNear(coins->RectInCanvas(), {{250, 376.667f}, {350, 416.667f}});
}

TEST(Canvas, RootCanvasesComeInSortingOrderThenCreationOrder) {
  Scene scene;
  auto make = [&](const char* name, int order) {
    auto* c = scene.CreateObject(name)->AddComponent<Canvas>();
    c->SetSortingOrder(order);
    return c;
  };
  Canvas* hud = make("hud", 5);
  Canvas* back = make("back", 0);
  Canvas* popup = make("popup", 5);
  Canvas* hidden = make("hidden", 9);
  hidden->gameObject()->SetActive(false);
  // Its order of 99 has no effect on the result, because a canvas below another canvas is not a
  // root.
  scene.CreateObject("nested", &popup->transform())->AddComponent<Canvas>()->SetSortingOrder(99);
  Scene other;
  other.CreateObject("elsewhere")->AddComponent<Canvas>();

  std::vector<Canvas*> order;
  Canvas::RootCanvases(scene, order);
  // The two canvases at order 5 keep their creation order; the inactive one and the one in the
  // other scene are left out.
  EXPECT_EQ(order, (std::vector<Canvas*>{back, hud, popup}));
}

}  // namespace
