#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gorvo::engine {

// Named draw layers, back to front: a layer's draw order is its index in the configured list.
// One project-wide set (Project()) serves every scene; configure it at start-up, before drawing.
class SortingLayers {
 public:
  // The game's layers: BackGround, Obstacle, Object, Bullet, Fx, TopObstacle, Flying, FxFlying, UI.
  static std::vector<std::string> DefaultOrder();
  static SortingLayers& Project();

  SortingLayers() : SortingLayers(DefaultOrder()) {}
  explicit SortingLayers(std::vector<std::string> backToFront);

  // A repeated name keeps its first place (and is logged). Bumps version().
  void Configure(std::vector<std::string> backToFront);

  std::optional<int> Find(std::string_view name) const;
  // Unknown names draw on the first layer and are logged; the empty name is the first layer.
  int OrderOf(std::string_view name) const;

  const std::vector<std::string>& names() const { return names_; }
  // Changes on every Configure so that renderers can keep a cached order.
  std::uint32_t version() const { return version_; }

 private:
  std::vector<std::string> names_;
  std::uint32_t version_ = 0;
};

}  // namespace gorvo::engine
