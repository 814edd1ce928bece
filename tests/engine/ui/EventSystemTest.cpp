/*
 * Drives the event system with presses, moves and lifts and checks which component hears about
 * them. A press picks the handler under the pointer, and that handler then owns the pointer id
 * until the lift, wherever the pointer goes. Positions are written in canvas units and turned into
 * window pixels by ui.Screen. A button adds its own rule on top: a click needs both the press and
 * the release on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiTestScene.h"

using namespace gorvo::engine;
using gorvo::engine::test::UiTestScene;

namespace {

// Records every pointer event it gets, as the joystick would see them.
struct Pad : Component, IPointerDownHandler, IDragHandler, IPointerUpHandler {
  struct Seen {
    std::string kind;
    PointerEventData data;
  };
  // Holds the events in arrival order with a copy of their data, so a test can inspect them after
  // the gesture is over.
  std::vector<Seen> seen;
  void OnPointerDown(const PointerEventData& d) override { seen.push_back({"down", d}); }
  void OnDrag(const PointerEventData& d) override { seen.push_back({"drag", d}); }
  void OnPointerUp(const PointerEventData& d) override { seen.push_back({"up", d}); }
};

struct ClickCase {
  const char* name;
  // Both points are in canvas units; the button covers x -50..50 and y -30..30, so (10, 10) is on
  // it and (300, 300) is not.
  Vec2 down;
  Vec2 up;
  bool groupInteractable;
  int clicks;
};

TEST(EventSystem, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
  const Vec2 on{10, 10};
  const Vec2 off{300, 300};
  const ClickCase cases[] = {
      {"down and up on it", on, on, true, 1},
      {"released elsewhere", on, off, true, 0},
      {"pressed elsewhere", off, on, true, 0},
      {"group not interactable", on, on, false, 0},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    UiTestScene ui;
    Image* image = ui.AddImage("ok", nullptr, {0, 0}, {100, 60});
    auto* button = image->gameObject()->AddComponent<Button>();
    // The group sits on the canvas object, above the button, so the case also shows that
    // interactable reaches down to descendants.
    ui.canvas->gameObject()->AddComponent<CanvasGroup>()->interactable = c.groupInteractable;
    int clicks = 0;
    button->onClick.Add(&clicks, [&clicks] { ++clicks; });
    EventSystem events(ui.scene);

    events.PointerDown(0, ui.Screen(c.down));
    // Runs one frame between the press and the checks, so the tint is read after the scene has
    // updated.
    ui.scene.Tick(1.0 / 60);
    const bool pressedOnIt = c.down == on && c.groupInteractable;
    EXPECT_EQ(button->isPressed(), pressedOnIt);
    // The disabled colour takes precedence: with the group off, a press on the button leaves it
    // neither pressed nor tinted as pressed.
    EXPECT_EQ(image->tint, !c.groupInteractable ? button->disabledColor
                           : pressedOnIt        ? button->pressedColor
                                                : button->normalColor);
    events.PointerUp(0, ui.Screen(c.up));
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_FALSE(button->isPressed());
  }
}

TEST(EventSystem, ThePressedHandlerKeepsItsPointerWhenItLeaves) {
  UiTestScene ui;
  Pad* left = ui.AddImage("left", nullptr, {-100, 0}, {100, 100})->gameObject()->AddComponent<Pad>();
  Pad* right = ui.AddImage("right", nullptr, {100, 0}, {100, 100})->gameObject()->AddComponent<Pad>();
  EventSystem events(ui.scene);

  events.PointerDown(3, ui.Screen({-100, 0}));
  events.PointerMove(3, ui.Screen({100, 0}));  // over the other pad
  events.PointerMove(3, ui.Screen({100, 0}));  // no movement: no drag
  events.PointerUp(3, ui.Screen({400, 500}));  // outside everything

  // Four events come from four calls, but not one for one: the repeated move gives nothing, while
  // the lift at a new position gives a drag and then the up.
  ASSERT_EQ(left->seen.size(), 4u);
  EXPECT_EQ(left->seen[0].kind, "down");
  EXPECT_EQ(left->seen[1].kind, "drag");
  EXPECT_EQ(left->seen[1].data.pointerId, 3);
  // The delta covers the step since the last position, from x -100 to 100, whereas pressPosition
  // stays at the point of the press.
  EXPECT_EQ(left->seen[1].data.delta, Vec2(200, 0));
  EXPECT_EQ(left->seen[1].data.pressPosition, ui.Screen({-100, 0}));
  EXPECT_EQ(left->seen[2].kind, "drag") << "the last stretch before the lift";
  EXPECT_EQ(left->seen[3].kind, "up");
  EXPECT_EQ(left->seen[3].data.position, ui.Screen({400, 500}));
  EXPECT_TRUE(right->seen.empty());
  EXPECT_FALSE(events.IsPointerHeld(3));
}

TEST(EventSystem, TwoPointersAreRoutedApart) {
  UiTestScene ui;
  Pad* left = ui.AddImage("left", nullptr, {-100, 0}, {100, 100})->gameObject()->AddComponent<Pad>();
  Pad* right = ui.AddImage("right", nullptr, {100, 0}, {100, 100})->gameObject()->AddComponent<Pad>();
  EventSystem events(ui.scene);

  events.PointerDown(1, ui.Screen({-100, 0}));
  events.PointerDown(2, ui.Screen({100, 0}));
  events.PointerMove(1, ui.Screen({-90, 0}));
  events.PointerMove(2, ui.Screen({-100, 0}));  // the second finger crosses to the left pad
  // Lifts where the pointer already is, so no closing drag is sent and the right pad sees just
  // down, drag, up.
  events.PointerUp(2, ui.Screen({-100, 0}));
  EXPECT_TRUE(events.IsPointerHeld(1));
  events.PointerMove(1, ui.Screen({-80, 0}));

  // Joins the kinds of one pointer's events on one pad, each followed by a space, which is why the
  // expected strings end in one.
  auto kinds = [](const Pad* p, int id) {
    std::string k;
    for (const auto& s : p->seen)
      if (s.data.pointerId == id) k += s.kind + " ";
    return k;
  };
  EXPECT_EQ(kinds(left, 1), "down drag drag ");
  // Pointer 2 ended over the left pad, yet its events went to the right pad, where it was pressed.
  EXPECT_EQ(kinds(left, 2), "");
  EXPECT_EQ(kinds(right, 2), "down drag up ");
  EXPECT_EQ(kinds(right, 1), "");

  // Pointer 1 is still down here; releasing everything must send its handler an up, so that the
  // pad is not left held.
  events.ReleaseAll();
  EXPECT_EQ(left->seen.back().kind, "up");
  EXPECT_FALSE(events.IsPointerHeld(1));
}

TEST(EventSystem, InactiveHandlersGetNothing) {
  UiTestScene ui;
  Image* image = ui.AddImage("pad", nullptr, {0, 0}, {100, 100});
  Pad* pad = image->gameObject()->AddComponent<Pad>();
  EventSystem events(ui.scene);
  events.PointerDown(0, ui.Screen({0, 0}));
  image->gameObject()->SetActive(false);
  events.PointerMove(0, ui.Screen({10, 0}));
  events.PointerUp(0, ui.Screen({10, 0}));
  // A handler deactivated during a press receives neither the drag nor the up, so it cannot count
  // on the up to clear its own pressed state.
  ASSERT_EQ(pad->seen.size(), 1u);
  EXPECT_EQ(pad->seen[0].kind, "down");
}

}  // namespace
