/*
 * Loads all tables into a fresh DataTables, checks them against each other and then publishes them
 * in the registry. Load runs LoadTables first and calls SetTables only on success, so a failed
 * load returns before the registry is touched.
 */
#include "data/DataManager.h"

#include <utility>

#include "core/common/Constant.h"
#include "data/CrossTableChecks.h"
#include "data/SpriteFiles.h"
#include "engine/data/TableLoader.h"

namespace gorvo {
namespace {

// T supplies its own file name through kFile. On failure the table keeps its default contents and
// the error is collected, so the caller can go on to the next file.
template <typename T>
void LoadInto(T& table, const std::filesystem::path& assetsDir, TableErrors& errors) {
  engine::Result<T> loaded = engine::LoadJsonTable<T>(assetsDir, T::kFile);
  if (loaded)
    table = std::move(loaded.value());
  else
    errors.Add(loaded.error());
}

}  // namespace

engine::Result<DataTables> DataManager::LoadTables(const std::filesystem::path& assetsDir, const NameLookup& isSprite) {
  DataTables t;
  TableErrors errors;
  // Every file is read, so one run lists every broken one.
  LoadInto(t.dataSprite, assetsDir, errors);
  LoadInto(t.dataWave, assetsDir, errors);
  LoadInto(t.dataCost, assetsDir, errors);
  LoadInto(t.dataWeapon, assetsDir, errors);
  LoadInto(t.dataSpawn, assetsDir, errors);
  LoadInto(t.dataTower, assetsDir, errors);
  LoadInto(t.dataShopEndWave, assetsDir, errors);
  LoadInto(t.dataEnemy, assetsDir, errors);
  LoadInto(t.dataEnemyParts, assetsDir, errors);
  // Names across tables only mean something once each table is sound.
  if (errors.empty()) CheckAcrossTables(t, isSprite, errors);
  if (!errors.empty()) return engine::Failure{errors.Joined()};
  return t;
}

engine::Result<DataTables> DataManager::LoadTables(const std::filesystem::path& assetsDir) {
  engine::Result<NameLookup> sprites = SpriteFilesOf(assetsDir);
  // Without the list of sprite files no table is read, and this failure is returned alone.
  if (!sprites) return engine::Failure{sprites.error()};
  return LoadTables(assetsDir, sprites.value());
}

void DataManager::SetTables(DataTables tables) {
  // The cast assigns only the DataTables part, leaving the component's own base as it is.
  static_cast<DataTables&>(*this) = std::move(tables);
  // The lambda captures nothing and asks Instance() at each call, so it holds no pointer to a
  // manager that may be gone.
  Constant::SetWeaponCountProvider([] {
    const DataManager* data = Instance();
    return data ? data->dataWeapon.Count() : 0;
  });
}

engine::Result<void> DataManager::Load(const std::filesystem::path& assetsDir) {
  engine::Result<DataTables> tables = LoadTables(assetsDir);
  if (!tables) return engine::Failure{tables.error()};
  SetTables(std::move(tables).value());
  return {};
}

}  // namespace gorvo
