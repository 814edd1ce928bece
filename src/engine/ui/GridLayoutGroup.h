#pragma once

#include "engine/ui/LayoutGroup.h"

namespace gorvo::engine {

// Children in cells of `cellSize`, `spacing` apart, filling rows first (or columns first with
// StartAxis::Vertical). The line length comes from the rectangle (Flexible) or is fixed.
class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  enum class StartAxis { Horizontal, Vertical };

  Vec2 cellSize{100.0f, 100.0f};
  Vec2 spacing;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;  // columns or rows when fixed; at least 1
  StartAxis startAxis = StartAxis::Horizontal;

  void SetLayout(const Rect& rect) override;
};

}  // namespace gorvo::engine
