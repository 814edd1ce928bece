#pragma once

#include <cstdint>
#include <string>

#include "engine/render/RenderRegistry.h"
#include "engine/scene/Component.h"

namespace gorvo::engine {

enum class RenderKind : std::uint8_t { Sprite, Text, Trail, Particles };

// What every drawable shares: its kind and its place in the draw order. The front end draws
// lower keys first: sorting layer order, then sorting order, then creation order.
class Renderer : public Component {
 public:
  RenderKind kind() const { return kind_; }

  // A layer of SortingLayers::Project(); the empty name is the first (back) layer.
  const std::string& sortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(std::string name);
  int sortingLayerOrder() const;
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  std::uint64_t drawSerial() const { return renderSlot_.serial; }
  static bool DrawsBefore(const Renderer& a, const Renderer& b);

 protected:
  explicit Renderer(RenderKind kind) : kind_(kind) {}

 private:
  friend class RenderRegistry;

  RenderSlot renderSlot_;
  std::string sortingLayer_;
  int sortingOrder_ = 0;
  // Layer order cached against SortingLayers' version; refreshed lazily on read.
  mutable int layerOrder_ = 0;
  mutable std::uint32_t layerVersion_ = 0;
  RenderKind kind_;
};

}  // namespace gorvo::engine
