/*
 * Copies each renderer's sort keys next to its pointer and sorts the copies, so comparisons read
 * plain values and the layer order is fetched once per item. The lists are merged before sorting
 * because the order runs across kinds: a text can lie between two sprites.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldText.h"

namespace gorvo::engine {

namespace {
template <typename T>
void Append(const std::vector<T*>& list, std::vector<DrawItem>& out) {
  for (T* r : list) out.push_back({r->sortingLayerOrder(), r->sortingOrder(), r->drawSerial(), r});
}
}  // namespace

void BuildDrawList(const RenderRegistry& registry, std::vector<DrawItem>& out) {
  out.clear();
  Append(registry.sprites(), out);
  Append(registry.texts(), out);
  Append(registry.trails(), out);
  Append(registry.particles(), out);
  // Serials are unique within a registry, so the order is total and the sort deterministic.
  std::sort(out.begin(), out.end(), [](const DrawItem& a, const DrawItem& b) {
    // Layer 0 with order 9 still comes before layer 1 with order 0.
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.serial < b.serial;
  });
}

}  // namespace gorvo::engine
