/*
 * Checks the flat list of draw items made from a canvas. The hierarchy is walked parent first and
 * siblings in order, and each item carries its place, size and font size in window pixels, with
 * group alpha already multiplied in. The canvas is rebuilt before the items are collected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawItem.h"
#include "engine/ui/UiTestScene.h"

using namespace gorvo::engine;
using gorvo::engine::test::UiTestScene;

namespace {

TEST(UiDrawItem, ListsGraphicsBackToFrontInScreenPixelsWithGroupAlpha) {
  UiTestScene ui;
  ui.canvas->SetScreenSize({1440, 2560});
  Image* panel = ui.AddImage("panel", nullptr, {100, 0}, {200, 100});
  panel->sprite = "panel";
  panel->color = {1, 0, 0, 0.5f};
  // The group on the panel affects the panel itself, 0.5 * 0.5 = 0.25, and also its children, so
  // the title ends at 0.5.
  panel->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Text* title = ui.AddRect("title", &panel->transform(), {0, 0}, {100, 20})->gameObject()->AddComponent<Text>();
  title->text = "Day 3";
  title->fontSize = 24;
  Image* hp = ui.AddImage("hp", &panel->transform(), {0, -30}, {100, 10});
  hp->type = ImageType::Filled;
  hp->SetFillAmount(0.4f);
  hp->transform().SetLocalRotationZ(30);
  ui.AddImage("hidden", &panel->transform(), {0, 0}, {10, 10})->gameObject()->SetActive(false);
  ui.AddImage("clear", nullptr, {0, 0}, {10, 10})->color = Color::Clear();
  ui.AddImage("last", nullptr, {0, 0}, {10, 10});
  ui.canvas->Rebuild();

  std::vector<UiDrawItem> items;
  CollectDrawItems(*ui.canvas, items);
  std::vector<std::string> names;
  for (const UiDrawItem& i : items) names.push_back(i.graphic->gameObject()->name());
  // "hidden" is missing because it is inactive, "clear" because it is fully transparent.
  EXPECT_EQ(names, (std::vector<std::string>{"panel", "title", "hp", "last"}));

  const UiDrawItem& p = items[0];
  // At 2 pixels per unit the panel's x offset of 100 becomes 200 pixels from the window centre.
  EXPECT_EQ(p.center, Vec2(720 + 200, 1280));
  EXPECT_EQ(p.size, Vec2(400, 200));
  EXPECT_FLOAT_EQ(p.color.a, 0.25f);
  EXPECT_EQ(*p.content, "panel");
  EXPECT_EQ(items[1].kind, UiDrawKind::Text);
  EXPECT_EQ(*items[1].content, "Day 3");
  EXPECT_FLOAT_EQ(items[1].fontSize, 48);
  EXPECT_FLOAT_EQ(items[1].color.a, 0.5f);
  EXPECT_FLOAT_EQ(items[2].fillAmount, 0.4f);
  // Window y runs down, so the angle changes sign, and the -30 unit offset of "hp" becomes +60
  // pixels.
  EXPECT_NEAR(items[2].rotation, -30, 1e-4) << "anticlockwise on screen";
  EXPECT_NEAR(items[2].center.y, 1280 + 60, 1e-3);

  // A kept list refills without growing.
  const UiDrawItem* storage = items.data();
  // clear() keeps the vector's capacity, so the same four items fit without a new allocation and
  // the data pointer stays the same.
  items.clear();
  CollectDrawItems(*ui.canvas, items);
  EXPECT_EQ(items.data(), storage);
  EXPECT_EQ(items.size(), 4u);
}

}  // namespace
