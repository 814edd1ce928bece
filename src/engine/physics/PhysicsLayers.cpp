/*
 * Keeps the layer names in index order and the collision matrix as one bit row per layer. Name
 * lookups are linear scans over at most 32 entries, and their -1 for a missing name turns into an
 * empty bit further on. After construction only SetCollision changes the matrix.
 */
#include "engine/physics/PhysicsLayers.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace gorvo::engine {

PhysicsLayers::PhysicsLayers() : names_{"Default"} { matrix_[0] = Bit(0); }

PhysicsLayers::PhysicsLayers(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (count() == kMaxLayers) {
      Log::Error("PhysicsLayers: more than {} layers; '{}' and later are dropped", kMaxLayers, name);
      break;
    }
    // A dropped name takes no index, so later layers move down: {"A", "", "B"} puts B at 1, not 2.
    if (name.empty() || NameToLayer(name) >= 0) {
      Log::Error("PhysicsLayers: layer name '{}' is empty or repeated; dropped", name);
      continue;
    }
    names_.push_back(name);
  }
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
  const auto it = std::find(names_.begin(), names_.end(), name);
  return it == names_.end() ? -1 : static_cast<int>(it - names_.begin());
}

std::string_view PhysicsLayers::LayerToName(int layer) const {
  return layer >= 0 && layer < count() ? std::string_view(names_[static_cast<size_t>(layer)]) : std::string_view();
}

LayerMask PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) const {
  LayerMask mask = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    if (layer < 0) Log::Error("PhysicsLayers: no layer named '{}'", name);
    // Bit(-1) is 0, so an unknown name leaves the mask unchanged.
    mask |= Bit(layer);
  }
  return mask;
}

void PhysicsLayers::SetCollision(int a, int b, bool collide) {
  if (a < 0 || b < 0 || a >= count() || b >= count()) {
    Log::Error("PhysicsLayers: SetCollision({}, {}) names a layer that does not exist", a, b);
    return;
  }
  if (collide) {
    // Both rows change together because Collide(a, b) reads only row a.
    matrix_[a] |= Bit(b);
    matrix_[b] |= Bit(a);
  } else {
    matrix_[a] &= ~Bit(b);
    matrix_[b] &= ~Bit(a);
  }
}

}  // namespace gorvo::engine
