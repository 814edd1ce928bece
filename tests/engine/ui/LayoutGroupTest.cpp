/*
 * Checks where row, column and grid groups put their children. A group is added to a parent whose
 * children already have sizes, the canvas is rebuilt, and the resulting rects are read in canvas
 * space. Padding shrinks the area first, then the block of children is aligned in what remains.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/UiTestScene.h"

using namespace gorvo::engine;
using gorvo::engine::test::ExpectRectNear;
using gorvo::engine::test::UiTestScene;

namespace {

struct LayoutCase {
  const char* name;
  std::function<void(GameObject&)> addGroup;
  std::vector<Rect> expected;  // canvas rects of the active children, in sibling order
};

// The parent is 300 x 100 at the canvas centre (x -150..150, y -50..50), padding left 10 and
// top 5; its children are an inactive 70 x 10 one (skipped) and then 50 x 20 and 30 x 40.
TEST(LayoutGroup, PlacesTheActiveChildren) {
  auto linear = [](auto* group, float spacing, TextAnchor alignment) {
    group->padding = {10, 0, 5, 0};
    group->spacing = spacing;
    group->childAlignment = alignment;
  };
  auto grid = [](GameObject& o, GridLayoutGroup::Constraint constraint) {
    auto* g = o.AddComponent<GridLayoutGroup>();
    g->padding = {10, 0, 5, 0};
    g->cellSize = {40, 40};
    g->spacing = {10, 10};
    g->constraint = constraint;
    // Set for the flexible grid too, where it has no effect: both cells still share a row.
    g->constraintCount = 1;
  };
  // In the centred row the children take 50 + 5 + 30 = 85 units, and the padded area runs from
  // -140 to 150 with its middle at 5, so the row starts at 5 - 42.5 = -37.5. Each child is centred
  // vertically by itself around -2.5. The column is 20 + 5 + 40 = 65 tall and ends at -50, so it
  // starts at 15. Grid cells ignore the children's own sizes and are 40 x 40.
  const LayoutCase cases[] = {
      {"row, upper left",
       [&](GameObject& o) { linear(o.AddComponent<HorizontalLayoutGroup>(), 5, TextAnchor::UpperLeft); },
       {{{-140, 25}, {-90, 45}}, {{-85, 5}, {-55, 45}}}},
      {"row, centred",
       [&](GameObject& o) { linear(o.AddComponent<HorizontalLayoutGroup>(), 5, TextAnchor::MiddleCenter); },
       {{{-37.5f, -12.5f}, {12.5f, 7.5f}}, {{17.5f, -22.5f}, {47.5f, 17.5f}}}},
      {"column, lower right",
       [&](GameObject& o) { linear(o.AddComponent<VerticalLayoutGroup>(), 5, TextAnchor::LowerRight); },
       {{{100, -5}, {150, 15}}, {{120, -50}, {150, -10}}}},
      {"grid, as many columns as fit",
       [&](GameObject& o) { grid(o, GridLayoutGroup::Constraint::Flexible); },
       {{{-140, 5}, {-100, 45}}, {{-90, 5}, {-50, 45}}}},
      {"grid, one column",
       [&](GameObject& o) { grid(o, GridLayoutGroup::Constraint::FixedColumnCount); },
       {{{-140, 5}, {-100, 45}}, {{-140, -45}, {-100, -5}}}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    UiTestScene ui;
    RectTransform* parent = ui.AddRect("parent", nullptr, {0, 0}, {300, 100});
    // Comes first among the siblings, so if it were counted, "a" would start 75 units further
    // right in the upper left row.
    ui.AddRect("hidden", &parent->transform(), {0, 0}, {70, 10})->gameObject()->SetActive(false);
    std::vector<RectTransform*> children{ui.AddRect("a", &parent->transform(), {0, 0}, {50, 20}),
                                         ui.AddRect("b", &parent->transform(), {0, 0}, {30, 40})};
    c.addGroup(*parent->gameObject());
    // Positions are assigned during the rebuild, so the rects must be read after it.
    ui.canvas->Rebuild();
    for (size_t i = 0; i < children.size(); ++i) ExpectRectNear(children[i]->RectInCanvas(), c.expected[i]);
  }
}

TEST(LayoutGroup, ADisabledGroupLeavesItsChildrenWhereTheyAre) {
  UiTestScene ui;
  RectTransform* parent = ui.AddRect("parent", nullptr, {0, 0}, {300, 100});
  auto* row = parent->gameObject()->AddComponent<HorizontalLayoutGroup>();
  RectTransform* a = ui.AddRect("a", &parent->transform(), {0, 0}, {50, 20});
  RectTransform* b = ui.AddRect("b", &parent->transform(), {0, 0}, {50, 20});
  ui.canvas->Rebuild();
  const Rect placed = b->RectInCanvas();
  row->SetEnabled(false);
  // With the row enabled, "b" would move into the place of "a" at the next rebuild; the unchanged
  // rect shows that the disabled row did no layout.
  a->gameObject()->SetActive(false);
  ui.canvas->Rebuild();
  ExpectRectNear(b->RectInCanvas(), placed);
}

}  // namespace
