/*
 * Checks which graphic is found under a window point when several overlap. Each case changes one
 * thing in a fresh stack of images and then asks the event system for the topmost hit at the
 * canvas centre. The winner depends on canvas order first, then on draw order within the canvas,
 * and graphics that are switched off or do not catch pointers are passed over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"

using namespace gorvo::engine;
using gorvo::engine::test::UiTestScene;

namespace {

// A full-screen backdrop, then two overlapping panels: "under" and, drawn later, "over", which
// has a label child. The canvas centre lies inside all of them.
struct Stack : UiTestScene {
  // Members are initialised in declaration order, which fixes the sibling order of the images and
  // makes sure "over" exists before the label is parented to it.
  Image* backdrop = AddImage("backdrop", nullptr, {0, 0}, {720, 1280});
  Image* under = AddImage("under", nullptr, {0, 0}, {200, 200});
  Image* over = AddImage("over", nullptr, {20, 0}, {200, 200});
  Text* label = AddRect("label", &over->transform(), {0, 0}, {50, 50})->gameObject()->AddComponent<Text>();
};

struct HitCase {
  const char* name;
  std::function<void(Stack&)> change;
  const char* expected;
};

TEST(GraphicRaycaster, PicksTheTopmostTargetThatCatchesThePointer) {
  // Among the three images "under" has index 1, so moving it to index 2 puts it after "over" and
  // its label, and it wins.
  const HitCase cases[] = {
      {"a child is above its parent", [](Stack&) {}, "label"},
      {"not a raycast target", [](Stack& s) { s.label->raycastTarget = false; }, "over"},
      {"disabled graphic", [](Stack& s) { s.label->SetEnabled(false); }, "over"},
      {"inactive object and its children", [](Stack& s) { s.over->gameObject()->SetActive(false); }, "under"},
      {"group that blocks nothing",
       [](Stack& s) { s.over->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, "under"},
      {"non-interactable group still blocks",
       [](Stack& s) { s.over->gameObject()->AddComponent<CanvasGroup>()->interactable = false; }, "label"},
      {"sibling order decides", [](Stack& s) { s.under->transform().SetSiblingIndex(2); }, "under"},
      {"a higher canvas wins though made earlier",
       [](Stack& s) {
         // "low" is created last with order -1 and "top" before it with order 1; a pick by
         // creation order would return the wrong image.
         auto* top = s.scene.CreateObject("top")->AddComponent<Canvas>();
         top->SetSortingOrder(1);
         s.AddImage("top image", &top->transform(), {0, 0}, {10, 10});
         auto* low = s.scene.CreateObject("low")->AddComponent<Canvas>();
         low->SetSortingOrder(-1);
         s.AddImage("low image", &low->transform(), {0, 0}, {10, 10});
       },
       "top image"},
      {"nothing there",
       [](Stack& s) {
         // The label needs no switching off of its own, as it goes inactive with its parent
         // "over".
         for (Image* i : {s.backdrop, s.under, s.over}) i->gameObject()->SetActive(false);
       },
       "(none)"},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.name);
    Stack s;
    c.change(s);
    EventSystem events(s.scene);
    const Graphic* hit = events.RaycastTopmost(s.Screen({0, 0}));
    EXPECT_EQ(hit ? hit->gameObject()->name() : "(none)", c.expected);
  }
}

TEST(GraphicRaycaster, HitsFollowRotationAndScale) {
  UiTestScene ui;
  Image* bar = ui.AddImage("bar", nullptr, {0, 0}, {200, 20});
  // Once turned, the bar reaches 100 units up and 10 sideways, so (0, 90) hits and (90, 0) misses.
  bar->transform().SetLocalRotationZ(90);  // now 20 wide, 200 tall
  EventSystem events(ui.scene);
  EXPECT_EQ(events.RaycastTopmost(ui.Screen({0, 90})), bar);
  EXPECT_EQ(events.RaycastTopmost(ui.Screen({90, 0})), nullptr);
  bar->transform().SetLocalScale({1, 0.5f, 1});  // local y (screen x) halved: 10 wide
  // The half width is now 5, which puts x = 4 inside and x = 6 outside.
  EXPECT_EQ(events.RaycastTopmost(ui.Screen({4, 90})), bar);
  EXPECT_EQ(events.RaycastTopmost(ui.Screen({6, 90})), nullptr);
}

}  // namespace
