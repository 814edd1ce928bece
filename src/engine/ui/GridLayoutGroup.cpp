/*
 * Lays children out in a grid: choose how many cells make a line, size the block of cells from
 * that, then place each child by its index. `line` counts cells along the start axis, so it means
 * columns when rows fill first and rows otherwise. An empty group returns early, which keeps the
 * later divisions away from zero.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace gorvo::engine {
namespace {

// Cells of `cell` with `gap` between that fit in `length` (at least one).
int CellsThatFit(float length, float cell, float gap) {
  const float step = cell + gap;
  if (step <= 0.0f) return 1;
  // n cells need n * cell + (n - 1) * gap, hence the extra gap: length 320, cells of 100 and gap
  // 10 give 330 / 110 = 3. The small term absorbs rounding just below a whole number.
  return std::max(1, static_cast<int>(std::floor((length + gap + 1e-3f) / step)));
}

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

void GridLayoutGroup::SetLayout(const Rect& rect) {
  const auto& children = LayoutChildren();
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  const Vec2 inner{rect.width() - padding.left - padding.right, rect.height() - padding.top - padding.bottom};
  const bool rowsFirst = startAxis == StartAxis::Horizontal;

  // The length of a line along the start axis, in cells.
  int line = 1;
  const int fixed = std::max(constraintCount, 1);
  switch (constraint) {
    case Constraint::Flexible:
      line = rowsFirst ? CellsThatFit(inner.x, cellSize.x, spacing.x) : CellsThatFit(inner.y, cellSize.y, spacing.y);
      break;
    case Constraint::FixedColumnCount:
      line = rowsFirst ? fixed : CeilDiv(n, fixed);
      break;
    case Constraint::FixedRowCount:
      line = rowsFirst ? CeilDiv(n, fixed) : fixed;
      break;
  }
  const int lines = CeilDiv(n, line);
  // A single short line counts only its real cells, so 2 children on a line of 5 are aligned as 2
  // columns.
  const int columns = rowsFirst ? std::min(line, n) : lines;
  const int rows = rowsFirst ? lines : std::min(line, n);

  const Vec2 block{columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
  const Vec2 align = AlignmentFromTopLeft(childAlignment);
  const Vec2 origin{padding.left + (inner.x - block.x) * align.x, padding.top + (inner.y - block.y) * align.y};
  for (int i = 0; i < n; ++i) {
    const int column = rowsFirst ? i % line : i / line;
    const int row = rowsFirst ? i / line : i % line;
    const Vec2 offset = origin + Vec2{column * (cellSize.x + spacing.x), row * (cellSize.y + spacing.y)};
    Place(*children[static_cast<size_t>(i)], offset, cellSize);
  }
}

}  // namespace gorvo::engine
