/*
 * Checks how anchors, pivot, offset and size combine into a rect, and how that rect reacts to
 * changes. The anchored position is the stable value: a parent resize keeps it and moves the
 * transform, whereas moving the transform directly rewrites it. After a resize, Rebuild has to run
 * before the new places are read. The last test goes the other way, from window pixels to a rect's
 * local space.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiTestScene.h"

using namespace gorvo::engine;
using gorvo::engine::test::ExpectRectNear;
using gorvo::engine::test::UiTestScene;

namespace {

struct RectCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect expected;  // in canvas space; the parent is 400 x 200 at the canvas centre
};

TEST(RectTransform, RectFollowsAnchorsPivotAndParent) {
  // For the top-right case the parent's corner is (200, 100), the offset moves the pivot to (190,
  // 90), and the size extends back to (90, 40). With spread anchors sizeDelta is added to the
  // anchor span, so the full stretch is 400 - 20 = 380 wide, and the bottom strip keeps the whole
  // 400 with a height of 0 + 30.
  const RectCase cases[] = {
      {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {{-50, -25}, {50, 25}}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {{90, 40}, {190, 90}}},
      {"full stretch inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {{-190, -90}, {190, 90}}},
      {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 30}, {{-200, -90}, {200, -60}}},
      {"left edge, pivot bottom-left", {0, 0.5f}, {0, 0.5f}, {0, 0}, {5, 0}, {50, 50}, {{-195, 0}, {-145, 50}}},
  };
  for (const RectCase& c : cases) {
    SCOPED_TRACE(c.name);
    UiTestScene ui;
    RectTransform* parent = ui.AddRect("parent", nullptr, {0, 0}, {400, 200});
    RectTransform* rt =
        ui.AddRect("child", &parent->transform(), c.anchoredPosition, c.sizeDelta, c.anchorMin, c.anchorMax, c.pivot);
    ExpectRectNear(rt->RectInCanvas(), c.expected);
    EXPECT_EQ(rt->anchoredPosition(), c.anchoredPosition);
  }
}

TEST(RectTransform, AnchoredElementsKeepTheirPlaceWhenTheParentResizes) {
  UiTestScene ui;
  RectTransform* parent = ui.AddRect("parent", nullptr, {0, 0}, {400, 200});
  RectTransform* corner = ui.AddRect("corner", &parent->transform(), {-10, -10}, {100, 50}, {1, 1}, {1, 1}, {1, 1});
  parent->SetSizeDelta({600, 300});
  ui.canvas->Rebuild();
  // The parent's corner moves from (200, 100) to (300, 150), and the element goes along with the
  // same 10 unit inset.
  ExpectRectNear(corner->RectInCanvas(), {{190, 90}, {290, 140}});
  EXPECT_EQ(corner->anchoredPosition(), Vec2(-10, -10));
}

TEST(RectTransform, MovingTheTransformMovesTheAnchoredPosition) {
  UiTestScene ui;
  RectTransform* parent = ui.AddRect("parent", nullptr, {0, 0}, {400, 200});
  RectTransform* knob = ui.AddRect("knob", &parent->transform(), {20, 0}, {10, 10}, {0, 0}, {0, 0});
  knob->transform().SetLocalPosition({-150, -100, 0});  // the parent's centre is its origin
  // The anchor is the parent's bottom-left corner, (-200, -100), so a local x of -150 is 50 to its
  // right.
  EXPECT_EQ(knob->anchoredPosition(), Vec2(50, 0));
  parent->SetSizeDelta({500, 200});
  ui.canvas->Rebuild();
  EXPECT_EQ(knob->anchoredPosition(), Vec2(50, 0));
  // At 500 wide the anchor has moved to x = -250, and 50 to its right is -200.
  EXPECT_EQ(knob->transform().localPosition().xy(), Vec2(-200, -100));
}

TEST(RectTransform, ScreenPointToLocalPointFollowsScaleRotationAndWindowSize) {
  UiTestScene ui;
  ui.canvas->SetScreenSize({1440, 2560});  // twice the reference: 2 pixels per unit
  RectTransform* panel = ui.AddRect("panel", nullptr, {100, 200}, {300, 300});
  panel->transform().SetLocalScale({2, 2, 1});
  // After this turn the panel's local x points up the canvas and its local y points left.
  panel->transform().SetLocalRotationZ(90);
  ui.canvas->Rebuild();
  Vec2 local;
  // Canvas point (100, 200) is the panel's pivot: the window centre plus (200, -400) pixels.
  ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(*panel, {720 + 200, 1280 - 400}, local));
  EXPECT_NEAR(local.x, 0, 1e-3);
  EXPECT_NEAR(local.y, 0, 1e-3);
  // 40 pixels right on screen = 20 canvas units right = 10 local units along the panel's -y.
  ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(*panel, {720 + 240, 1280 - 400}, local));
  EXPECT_NEAR(local.x, 0, 1e-3);
  EXPECT_NEAR(local.y, -10, 1e-3);

  Scene other;
  auto* loose = other.CreateObject("loose")->AddComponent<RectTransform>();
  // This rect has no canvas above it to map the window point, so the call reports failure.
  EXPECT_FALSE(RectTransform::ScreenPointToLocalPointInRectangle(*loose, {0, 0}, local));
}

}  // namespace
