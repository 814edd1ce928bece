#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Shape2D.h"

namespace gorvo::engine {

class Collider2D;

// A uniform grid rebuilt whole each step by a counting sort, binned per physics layer: a walk
// visits only the layers its mask names. Each entry sits in exactly one cell of its layer, the
// one holding its centre, so walks never meet an entry twice and need no marks; a walk widens
// its area by the layer's reach, the largest half-extent binned there. Entries wider than two
// cells would widen every walk, so they go to a short list that every walk visits instead.
// An entry carries what a walk needs (bounds, a circle's exact shape, the collider, the layers
// it collides with), so walks read nothing else for circles. Nothing is allocated once the
// arrays have grown to the largest scene seen.
class SpatialGrid {
 public:
  // Slack added to every layer's reach, so that rounding never loses a shape that exactly
  // touches the area of a walk.
  static constexpr float kPad = 1e-3f;

  struct Entry {
    Vec2 center;
    Vec2 half;  // half-extents of the bounds; for a circle, its radius on both axes
    Collider2D* collider = nullptr;
    std::uint32_t id = 0;  // the world's slot
    LayerMask collidesWith = 0;
    std::uint8_t layer = 0;  // < PhysicsLayers::kMaxLayers; entries on other layers are left out
    bool trigger = false;
    bool circle = false;  // the exact shape is the circle (center, half.x)

    // As Shape2D::Bounds computes them, to the bit.
    Aabb Box() const { return {{center.x - half.x, center.y - half.y}, {center.x + half.x, center.y + half.y}}; }
    Shape2D Circle() const { return Shape2D::Circle(center, half.x); }
  };

  // A build: BeginBuild, Add every entry (finite, in the order cells should list them), then
  // EndBuild. `cellSize` grows when the area would need more than max(1024, 2 x entries) cells.
  void BeginBuild(float cellSize);
  void Add(const Entry& entry) {
    if (entry.layer >= PhysicsLayers::kMaxLayers) return;
    const float half = std::max(entry.half.x, entry.half.y);
    if (half > cellSize_) {
      oversized_.push_back(entry);
      return;
    }
    if (input_.empty()) centres_ = {entry.center, entry.center};
    centres_.min = {std::min(centres_.min.x, entry.center.x), std::min(centres_.min.y, entry.center.y)};
    centres_.max = {std::max(centres_.max.x, entry.center.x), std::max(centres_.max.y, entry.center.y)};
    reachOf_[entry.layer] = std::max(reachOf_[entry.layer], half);
    binnedLayers_ |= PhysicsLayers::Bit(entry.layer);
    input_.push_back(entry);
  }
  void EndBuild();

  // visit(entry) for every entry on a layer of `layers` whose box overlaps `area`, each once:
  // layer by layer, cell by cell, then the oversized ones.
  template <typename Visit>
  void ForEachOverlapping(const Aabb& area, LayerMask layers, Visit&& visit) const;
  // The same for the segment origin + direction x [0, maxDistance]; `direction` is a unit vector.
  template <typename Visit>
  void ForEachAlongRay(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layers, Visit&& visit) const;

  // Every entry once, binned ones in layer and cell order (neighbours after neighbours).
  template <typename Visit>
  void ForEachEntry(Visit&& visit) const {
    for (size_t i = 0; i < binnedCount_; ++i) visit(binned_[i]);
    for (const Entry& e : oversized_) visit(e);
  }

  float cellSize() const { return cellSize_; }

 private:
  int ColumnOf(float x) const;
  int RowOf(float y) const;
  // Entries of cells x0..x1 of one row of one layer: contiguous in binned_.
  std::span<const Entry> RowSpan(int slot, int y, int x0, int x1) const {
    const size_t base = static_cast<size_t>(slot) * cells_ + static_cast<size_t>(y) * static_cast<size_t>(columns_);
    return {binned_.data() + cellStart_[base + static_cast<size_t>(x0)],
            binned_.data() + cellStart_[base + static_cast<size_t>(x1) + 1]};
  }
  // Calls visit(entry) for the entries of `span` whose box overlaps `area`.
  template <typename Visit>
  static void VisitOverlapping(std::span<const Entry> span, const Aabb& area, Visit& visit);
  template <typename Visit>
  void WalkRay(int slot, float reach, Vec2 origin, Vec2 direction, float maxDistance, Visit& visit) const;

  Aabb centres_;  // bounds of the binned entries' centres: the grid's extent
  float cellSize_ = 1.0f;
  float inverseCellSize_ = 1.0f;
  int columns_ = 0;
  int rows_ = 0;
  size_t cells_ = 0;
  LayerMask binnedLayers_ = 0;
  std::array<int, PhysicsLayers::kMaxLayers> slotOf_{};     // layer -> its block of cells
  std::array<float, PhysicsLayers::kMaxLayers> reachOf_{};  // layer -> widest binned half-extent
  std::vector<std::uint32_t> cellStart_;                    // slots x cells + 1 offsets into binned_
  std::vector<Entry> input_;                                // while building: the entries to bin, in Add order
  std::vector<std::uint32_t> keyOf_;                        // while building: each input entry's slot x cells + cell
  std::vector<Entry> binned_;                               // the first binnedCount_ are this build's
  size_t binnedCount_ = 0;
  std::vector<Entry> oversized_;
};

// Clamped before the cast: converting an out-of-range float is undefined, and a non-negative
// value truncates to its floor.
inline int SpatialGrid::ColumnOf(float x) const {
  return static_cast<int>(std::clamp((x - centres_.min.x) * inverseCellSize_, 0.0f, static_cast<float>(columns_ - 1)));
}

inline int SpatialGrid::RowOf(float y) const {
  return static_cast<int>(std::clamp((y - centres_.min.y) * inverseCellSize_, 0.0f, static_cast<float>(rows_ - 1)));
}

template <typename Visit>
void SpatialGrid::VisitOverlapping(std::span<const Entry> span, const Aabb& area, Visit& visit) {
  // Most entries of a span miss, at random: pick the hits out without a branch each, then
  // visit them.
  constexpr size_t kChunk = 32;
  std::uint8_t hits[kChunk];
  for (size_t base = 0; base < span.size(); base += kChunk) {
    const size_t n = std::min(kChunk, span.size() - base);
    size_t found = 0;
    for (size_t i = 0; i < n; ++i) {
      hits[found] = static_cast<std::uint8_t>(i);
      found += area.Overlaps(span[base + i].Box()) ? 1 : 0;
    }
    for (size_t k = 0; k < found; ++k) visit(span[base + hits[k]]);
  }
}

template <typename Visit>
void SpatialGrid::ForEachOverlapping(const Aabb& area, LayerMask layers, Visit&& visit) const {
  for (LayerMask todo = layers & binnedLayers_; todo != 0; todo &= todo - 1) {
    const int layer = std::countr_zero(todo);
    const Aabb a = area.Expanded(reachOf_[layer]);
    // Written so that NaN fails every comparison and visits nothing.
    if (!(a.min.x <= centres_.max.x && a.max.x >= centres_.min.x && a.min.y <= centres_.max.y &&
          a.max.y >= centres_.min.y))
      continue;
    const int x0 = ColumnOf(a.min.x), x1 = ColumnOf(a.max.x);
    const int y1 = RowOf(a.max.y);
    for (int y = RowOf(a.min.y); y <= y1; ++y) VisitOverlapping(RowSpan(slotOf_[layer], y, x0, x1), area, visit);
  }
  for (const Entry& e : oversized_)
    if ((PhysicsLayers::Bit(e.layer) & layers) && area.Overlaps(e.Box())) visit(e);
}

template <typename Visit>
void SpatialGrid::ForEachAlongRay(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layers,
                                  Visit&& visit) const {
  for (const Entry& e : oversized_)
    if (PhysicsLayers::Bit(e.layer) & layers) visit(e);
  if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(direction.x) ||
      !std::isfinite(direction.y))
    return;
  for (LayerMask todo = layers & binnedLayers_; todo != 0; todo &= todo - 1) {
    const int layer = std::countr_zero(todo);
    WalkRay(slotOf_[layer], reachOf_[layer], origin, direction, maxDistance, visit);
  }
}

template <typename Visit>
void SpatialGrid::WalkRay(int slot, float reach, Vec2 origin, Vec2 direction, float maxDistance, Visit& visit) const {
  // Clip the segment to the area where a centre within reach may lie (slab test), then walk it
  // one row at a time, visiting the columns (contiguous in memory) that the segment spans
  // there, widened by reach. Rows and columns go the way the ray goes, so hits come roughly
  // nearest first.
  const Aabb area = centres_.Expanded(reach);
  float t0 = 0.0f;
  float t1 = maxDistance;
  const float o[2] = {origin.x, origin.y};
  const float d[2] = {direction.x, direction.y};
  const float lo[2] = {area.min.x, area.min.y};
  const float hi[2] = {area.max.x, area.max.y};
  for (int i = 0; i < 2; ++i) {
    if (std::fabs(d[i]) < 1e-12f) {
      if (o[i] < lo[i] || o[i] > hi[i]) return;
      continue;
    }
    float ta = (lo[i] - o[i]) / d[i];
    float tb = (hi[i] - o[i]) / d[i];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
  }
  if (!(t0 <= t1)) return;
  const Vec2 a = origin + direction * t0;
  const Vec2 b = origin + direction * t1;
  const float bottom = std::min(a.y, b.y);
  const float top = std::max(a.y, b.y);
  const float left = std::min(a.x, b.x) - reach;
  const float right = std::max(a.x, b.x) + reach;
  const int firstRow = RowOf(bottom - reach);
  const int lastRow = RowOf(top + reach);
  const bool flat = std::fabs(direction.y) < 1e-6f;
  const float inverseSlope = flat ? 0.0f : direction.x / direction.y;
  const bool up = direction.y >= 0.0f;
  const bool rightward = direction.x >= 0.0f;
  for (int row = firstRow; row <= lastRow; ++row) {
    const int y = up ? row : firstRow + lastRow - row;
    float xLow = left;
    float xHigh = right;
    if (!flat && firstRow != lastRow) {
      // Centres in this row lie within reach of the segment's part over the widened row.
      const float rowLow = centres_.min.y + static_cast<float>(y) * cellSize_ - reach;
      const float rowHigh = centres_.min.y + static_cast<float>(y + 1) * cellSize_ + reach;
      const float xa = a.x + (std::clamp(rowLow, bottom, top) - a.y) * inverseSlope;
      const float xb = a.x + (std::clamp(rowHigh, bottom, top) - a.y) * inverseSlope;
      xLow = std::max(left, std::min(xa, xb) - reach);
      xHigh = std::min(right, std::max(xa, xb) + reach);
    }
    const std::span<const Entry> span = RowSpan(slot, y, ColumnOf(xLow), ColumnOf(xHigh));
    if (rightward)
      for (const Entry& e : span) visit(e);
    else
      for (auto e = span.rbegin(); e != span.rend(); ++e) visit(*e);
  }
}

}  // namespace gorvo::engine
