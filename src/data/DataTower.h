#pragma once

// Base values of the defences. For now the building and trap bases; the tower rows join them.
// Loaded from data/towers.json (DataManager); constant during play.

#include <string_view>

#include "engine/base/Vector.h"

namespace gorvo::engine {
class JsonReader;
}

namespace gorvo {

struct DataTower {
  static constexpr std::string_view kFile = "data/towers.json";  // under the assets folder

  float startCapitalHp = 0.0f;     // the Capital's hit points before upgrades, in (0, 1000000]
  float startBarrierHp = 0.0f;     // each barrier's hit points before upgrades, in (0, 1000000]
  float trapDamageBase = 0.0f;     // one trap strike before upgrades, in (0, 1000000]
  float trapInterval = 1.0f;       // seconds between a trap's strikes, in (0, 600]
  engine::Vec2 trapBoxSize{1, 1};  // world units struck around a trap's centre, each in (0, 100]

  // One trap strike after `upgrades` purchases of Upgrade_Trap: base + base * (i / 5 + 1) for
  // i = 0 ... upgrades - 1, before the player's global damage factor.
  float GetTrapDamge(int upgrades) const;
};

void ReadJson(engine::JsonReader& r, DataTower& table);

}  // namespace gorvo
