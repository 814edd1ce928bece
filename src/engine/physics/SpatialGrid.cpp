#include "engine/physics/SpatialGrid.h"

namespace gorvo::engine {

void SpatialGrid::BeginBuild(float cellSize) {
  input_.clear();
  oversized_.clear();
  binnedLayers_ = 0;
  reachOf_.fill(0.0f);
  cellSize_ = std::max(cellSize, 1e-3f);
}

void SpatialGrid::EndBuild() {
  for (float& r : reachOf_) r += kPad;
  const size_t count = input_.size();
  columns_ = rows_ = 0;
  if (count > 0) {
    // A far-away stray must not blow the grid up: past the cap, cells grow instead.
    const double width = static_cast<double>(centres_.max.x) - centres_.min.x;
    const double height = static_cast<double>(centres_.max.y) - centres_.min.y;
    const double maxCells = std::max(1024.0, 2.0 * static_cast<double>(count));
    double size = cellSize_;
    double columns = std::floor(width / size) + 1;
    double rows = std::floor(height / size) + 1;
    while (columns * rows > maxCells) {
      size *= std::max(1.1, std::sqrt(columns * rows / maxCells));
      columns = std::floor(width / size) + 1;
      rows = std::floor(height / size) + 1;
    }
    cellSize_ = static_cast<float>(size);
    inverseCellSize_ = static_cast<float>(1.0 / size);
    columns_ = static_cast<int>(columns);
    rows_ = static_cast<int>(rows);
  }
  cells_ = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
  int slots = 0;
  for (LayerMask todo = binnedLayers_; todo != 0; todo &= todo - 1) slotOf_[std::countr_zero(todo)] = slots++;

  // Counting sort by (layer slot, cell); entries keep their Add order within a cell.
  const size_t keys = static_cast<size_t>(slots) * cells_;
  cellStart_.assign(keys + 1, 0);
  keyOf_.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const Entry& e = input_[i];
    keyOf_[i] = static_cast<std::uint32_t>(static_cast<size_t>(slotOf_[e.layer]) * cells_ +
                                           static_cast<size_t>(RowOf(e.center.y)) * static_cast<size_t>(columns_) +
                                           static_cast<size_t>(ColumnOf(e.center.x)));
    ++cellStart_[keyOf_[i] + 1];
  }
  for (size_t k = 0; k < keys; ++k) cellStart_[k + 1] += cellStart_[k];
  // Every binned slot is written below, so the array is only grown, never cleared.
  if (binned_.size() < count) binned_.resize(count);
  binnedCount_ = count;
  // cellStart_ doubles as the fill cursor, one cell behind; shifted back into place after.
  for (size_t i = 0; i < count; ++i) binned_[cellStart_[keyOf_[i]]++] = input_[i];
  for (size_t k = keys; k > 0; --k) cellStart_[k] = cellStart_[k - 1];
  cellStart_[0] = 0;
}

}  // namespace gorvo::engine
