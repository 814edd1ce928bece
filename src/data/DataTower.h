#pragma once

// Base values of the defences (buildings, traps) and the tower kinds. Loaded from
// data/towers.json (DataManager); constant during play.

#include <map>
#include <string_view>
#include <vector>

#include "core/common/ETowerType.h"
#include "data/TableErrors.h"
#include "data/TowerDataConfig.h"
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

  // Every tower type but None (the loader refuses a gap: the roll may give any of them).
  std::map<ETowerType, TowerKindDef> dicTower;

  // One trap strike after `upgrades` purchases of Upgrade_Trap: base + base * (i / 5 + 1) for
  // i = 0 ... upgrades - 1, before the player's global damage factor.
  float GetTrapDamge(int upgrades) const;
  // Null for None or a type without an entry.
  const TowerKindDef* GetKind(ETowerType type) const;
  // What a tower of `type` owned `level` times fires with: that level's row, the last row for a
  // level beyond the table (the doubling still counts every level: GetDamage). Null for None or
  // a type without an entry.
  const TowerDataConfig* GetDataConfig(ETowerType type, int level) const;
};

void ReadJson(engine::JsonReader& r, DataTower& table);

// Every sprite name, effect key and clip name of the tower kinds, with its JSON pointer in
// data/towers.json. The classes and their own values are checked by the towers.
std::vector<NameUse> SpriteUses(const DataTower& table);
std::vector<NameUse> EffectUses(const DataTower& table);
std::vector<NameUse> SoundUses(const DataTower& table);

}  // namespace gorvo
