/*
 * Places children one after another along one axis, with small lambdas swapping x and y so that
 * rows and columns share the code. The total length is measured first to align the whole run, then
 * a cursor steps through the children.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace gorvo::engine {

// Offsets are measured right of and below the rectangle's top-left corner.
void LinearLayoutGroup::SetLayout(const Rect& rect) {
  const auto& children = LayoutChildren();
  if (children.empty()) return;
  const bool horizontal = axis_ == Axis::Horizontal;
  auto along = [horizontal](Vec2 v) { return horizontal ? v.x : v.y; };
  auto across = [horizontal](Vec2 v) { return horizontal ? v.y : v.x; };
  auto fromAxes = [horizontal](float a, float c) { return horizontal ? Vec2{a, c} : Vec2{c, a}; };

  const Vec2 inner{rect.width() - padding.left - padding.right, rect.height() - padding.top - padding.bottom};
  const Vec2 align = AlignmentFromTopLeft(childAlignment);
  float total = spacing * static_cast<float>(children.size() - 1);
  for (const RectTransform* child : children) total += along(child->size());

  // With 400 inside, a total of 310 and centre alignment, the run starts at 45; padding is added
  // at placement.
  float cursor = (along(inner) - total) * along(align);
  for (RectTransform* child : children) {
    // Read before Place, which collapses the anchors and so fixes a stretched child's size.
    const Vec2 size = child->size();
    const float side = (across(inner) - across(size)) * across(align);
    Place(*child, Vec2{padding.left, padding.top} + fromAxes(cursor, side), size);
    cursor += along(size) + spacing;
  }
}

}  // namespace gorvo::engine
