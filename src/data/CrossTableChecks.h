#pragma once

// The second pass over the data tables: names that one table gives to entries of another, and
// limits one table sets on another, checked once every table has read cleanly.

#include <string_view>

#include "data/DataManager.h"
#include "data/TableErrors.h"

namespace gorvo {

// The enemy kinds the spawn table may name, valid while `tables` lives. For now the spawn
// table's own lstEnemyKind; point this at the enemy table's kinds once that is written, and
// every check follows.
NameLookup EnemyKinds(const DataTables& tables);

// Every enemy kind in data/spawns.json is one of EnemyKinds; every sprite name of
// data/sprites.json is one `isSprite` knows; a check point starts with no more of an item than
// the shop sells in a run. Each refusal names the file and the JSON path.
void CheckAcrossTables(const DataTables& tables, const NameLookup& isSprite, TableErrors& errors);

// What every sprite check expects of a name.
inline constexpr std::string_view kExpectedSprite = "a sprite of the art catalogue (a file in sprites/)";

}  // namespace gorvo
