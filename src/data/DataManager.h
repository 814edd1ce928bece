#pragma once

// The data registry: every authored table of the game, loaded once from the assets directory
// and reached through DataManager::Instance(). Tables are constant during play.

#include <filesystem>

#include "core/common/StaticInstance.h"
#include "data/DataCost.h"
#include "data/DataEnemy.h"
#include "data/DataEnemyParts.h"
#include "data/DataShopEndWave.h"
#include "data/DataSpawn.h"
#include "data/DataSprite.h"
#include "data/DataTower.h"
#include "data/DataWave.h"
#include "data/DataWeapon.h"
#include "data/TableErrors.h"
#include "engine/data/Result.h"

namespace gorvo {

// The tables in the registry's field order, each read from its kFile. The weather table
// (dataWeather, after dataSpawn) takes its place when it moves here.
struct DataTables {
  static constexpr int kTableCount = 9;

  DataSprite dataSprite;
  DataWave dataWave;
  DataCost dataCost;
  DataWeapon dataWeapon;
  DataSpawn dataSpawn;
  DataTower dataTower;
  DataShopEndWave dataShopEndWave;
  DataEnemy dataEnemy;
  DataEnemyParts dataEnemyParts;
};

// A scene component; Instance() is the one created last (StaticInstance). Its fields are empty
// until Load or SetTables.
class DataManager : public StaticInstance<DataManager>, public DataTables {
 public:
  // Reads every table from assetsDir/data/ into fresh tables, each checked on its own; once all
  // read cleanly, checks the names across them (CheckAcrossTables: enemy kinds and bullets, sprites of
  // the art catalogue `isSprite`, the check points' purchases within the shop's limits). Returns
  // them only when all are sound; otherwise every refusal of every file, one per line, such as
  // "data/waves.json: /dicWaveConfig/3/hpMul: expected a number in (0, 1000]". Never throws.
  static engine::Result<DataTables> LoadTables(const std::filesystem::path& assetsDir, const NameLookup& isSprite);
  // The same, against the sprite files of assetsDir (SpriteFilesOf).
  static engine::Result<DataTables> LoadTables(const std::filesystem::path& assetsDir);

  // This registry holds `tables` (checked by LoadTables) and MAX_WEAPON_RANK counts its weapon
  // rows (0 again once it is destroyed).
  void SetTables(DataTables tables);
  // LoadTables, then SetTables. On failure nothing changes: no table is half-loaded.
  engine::Result<void> Load(const std::filesystem::path& assetsDir);
};

}  // namespace gorvo
