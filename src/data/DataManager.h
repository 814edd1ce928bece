#pragma once

// The data registry: every authored table of the game, loaded once from the assets directory
// and reached through DataManager::Instance(). Tables are constant during play.

#include <filesystem>

#include "core/common/StaticInstance.h"
#include "data/DataCost.h"
#include "data/DataShopEndWave.h"
#include "data/DataSpawn.h"
#include "data/DataSprite.h"
#include "data/DataTower.h"
#include "data/DataWave.h"
#include "data/DataWeapon.h"
#include "engine/data/Result.h"

namespace gorvo {

// The tables in the registry's field order. The weather table (dataWeather, after dataSpawn)
// takes its place when it is written.
struct DataTables {
  static constexpr int kTableCount = 7;

  DataSprite dataSprite;            // data/sprites.json
  DataWave dataWave;                // data/waves.json
  DataCost dataCost;                // data/costs.json
  DataWeapon dataWeapon;            // data/weapons.json
  DataSpawn dataSpawn;              // data/spawns.json
  DataTower dataTower;              // data/towers.json
  DataShopEndWave dataShopEndWave;  // data/shop.json
};

// A scene component; Instance() is the one created last (StaticInstance). Its fields are empty
// until Load succeeds.
class DataManager : public StaticInstance<DataManager>, public DataTables {
 public:
  // Reads every table from assetsDir/data/ into fresh tables in field order and checks them,
  // each on its own and across tables (a check point's purchases within the shop's limits).
  // Returns them only when all are sound; otherwise the message of the first table refused,
  // such as "data/waves.json: /dicWaveConfig/3/hpMul: expected a number > 0" (every refusal in
  // that file, one per line). Never throws.
  static engine::Result<DataTables> LoadTables(const std::filesystem::path& assetsDir);

  // LoadTables, then this registry holds the new tables and MAX_WEAPON_RANK counts its weapon
  // rows (0 again once it is destroyed). On failure nothing changes: no table is half-loaded.
  engine::Result<void> Load(const std::filesystem::path& assetsDir);
};

}  // namespace gorvo
