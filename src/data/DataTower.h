#pragma once

// Base values of the defences. For now the building bases; the tower and trap rows join them.
// Loaded from data/towers.json (DataManager); constant during play.

#include <string_view>

namespace gorvo::engine {
class JsonReader;
}

namespace gorvo {

struct DataTower {
  static constexpr std::string_view kFile = "data/towers.json";  // under the assets folder

  float startCapitalHp = 0.0f;  // the Capital's hit points before upgrades, in (0, 1000000]
  float startBarrierHp = 0.0f;  // each barrier's hit points before upgrades, in (0, 1000000]
};

void ReadJson(engine::JsonReader& r, DataTower& table);

}  // namespace gorvo
