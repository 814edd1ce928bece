/*
 * Turns layer names into draw orders by their place in one list, found by a linear scan. Configure
 * rebuilds that list and then moves the version on, so a cached order can be seen to be out of
 * date.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace gorvo::engine {

std::vector<std::string> SortingLayers::DefaultOrder() {
  return {"BackGround", "Obstacle", "Object", "Bullet", "Fx", "TopObstacle", "Flying", "FxFlying", "UI"};
}

SortingLayers& SortingLayers::Project() {
  static SortingLayers layers;
  return layers;
}

SortingLayers::SortingLayers(std::vector<std::string> backToFront) { Configure(std::move(backToFront)); }

void SortingLayers::Configure(std::vector<std::string> backToFront) {
  names_.clear();
  for (std::string& name : backToFront) {
    // Checked against the names kept so far: {A, B, A} becomes {A, B}, and B stays at 1.
    if (std::find(names_.begin(), names_.end(), name) != names_.end()) {
      Log::Warning("SortingLayers: layer '{}' listed twice; keeping its first place", name);
      continue;
    }
    names_.push_back(std::move(name));
  }
  ++version_;
}

std::optional<int> SortingLayers::Find(std::string_view name) const {
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return std::nullopt;
}

int SortingLayers::OrderOf(std::string_view name) const {
  // Returns before the lookup, so an empty name logs nothing. In the default list "Bullet" gives
  // 3.
  if (name.empty()) return 0;
  if (auto order = Find(name)) return *order;
  Log::Warning("SortingLayers: unknown sorting layer '{}'; drawing it on the first layer", name);
  return 0;
}

}  // namespace gorvo::engine
