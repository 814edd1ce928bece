#pragma once

// The second pass over the data tables: names that one table gives to entries of another, and
// limits one table sets on another, checked once every table has read cleanly.

#include <string_view>

#include "data/DataManager.h"
#include "data/TableErrors.h"

namespace gorvo {

// The enemy kinds of the roster (data/enemies.json), and those of them that are bosses; valid
// while `tables` lives.
NameLookup EnemyKinds(const DataTables& tables);
NameLookup BossKinds(const DataTables& tables);

// Every enemy kind in data/spawns.json is one of EnemyKinds and every boss one of BossKinds;
// every bullet a kind fires is one of data/enemy_parts.json; no template key is both a kind
// and a bullet or zone; every sprite name of data/sprites.json, data/enemies.json,
// data/enemy_parts.json, data/weapons.json and data/towers.json is one `isSprite` knows; a
// check point starts with no more of an item than the shop sells in a run. Each refusal names
// the file and the JSON path.
void CheckAcrossTables(const DataTables& tables, const NameLookup& isSprite, TableErrors& errors);

// What every sprite check expects of a name.
inline constexpr std::string_view kExpectedSprite = "a sprite of the art catalogue (a file in sprites/)";

}  // namespace gorvo
