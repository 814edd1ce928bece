/*
 * Looks a layer name up again only after the name or the layers' version has changed. DrawsBefore
 * compares the same keys in the same order as the sort in BuildDrawList, so the two have to change
 * together.
 */
#include "engine/render/Renderer.h"

#include "engine/render/SortingLayers.h"

namespace gorvo::engine {

void Renderer::SetSortingLayer(std::string name) {
  sortingLayer_ = std::move(name);
  // Version 0 marks the cached order as out of date.
  layerVersion_ = 0;
}

int Renderer::sortingLayerOrder() const {
  const SortingLayers& layers = SortingLayers::Project();
  if (layerVersion_ != layers.version()) {
    layerOrder_ = layers.OrderOf(sortingLayer_);
    layerVersion_ = layers.version();
  }
  return layerOrder_;
}

bool Renderer::DrawsBefore(const Renderer& a, const Renderer& b) {
  const int la = a.sortingLayerOrder();
  const int lb = b.sortingLayerOrder();
  if (la != lb) return la < lb;
  if (a.sortingOrder_ != b.sortingOrder_) return a.sortingOrder_ < b.sortingOrder_;
  return a.renderSlot_.serial < b.renderSlot_.serial;
}

}  // namespace gorvo::engine
