#include "data/DataManager.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>

#include "core/common/Constant.h"
#include "engine/data/TableLoader.h"

namespace gorvo {
namespace {

constexpr std::string_view kSpritesFile = "data/sprites.json";
constexpr std::string_view kWavesFile = "data/waves.json";
constexpr std::string_view kCostsFile = "data/costs.json";
constexpr std::string_view kWeaponsFile = "data/weapons.json";
constexpr std::string_view kSpawnsFile = "data/spawns.json";
constexpr std::string_view kTowersFile = "data/towers.json";
constexpr std::string_view kShopFile = "data/shop.json";

template <typename T>
bool LoadInto(T& table, const std::filesystem::path& assetsDir, std::string_view file, std::string& error) {
  engine::Result<T> loaded = engine::LoadJsonTable<T>(assetsDir, file);
  if (!loaded) {
    error = loaded.error();
    return false;
  }
  table = std::move(loaded.value());
  return true;
}

// A check point's starting purchases go through the same limits as the shop's: more barriers
// or tower slots than the shop sells would have no building or slot to open.
bool CheckStartingPurchases(const DataTables& t, std::string& error) {
  const auto& checkPoints = t.dataWave.lstCheckPointConfig;
  for (size_t i = 0; i < checkPoints.size(); ++i) {
    for (const auto& [item, count] : checkPoints[i].dicCheckPointUpgrade) {
      auto entry = t.dataShopEndWave.dicConfig.find(item);
      if (entry == t.dataShopEndWave.dicConfig.end()) continue;  // No_Ads: not a coin purchase
      const int limit = entry->second.PurchaseLimit(t.dataWeapon.Count(), 0);
      if (limit == 0 || count <= limit) continue;
      std::string pointer = fmt::format("/lstCheckPointConfig/{}/dicCheckPointUpgrade", i);
      engine::AppendPointerToken(pointer, engine::EnumName(item));
      error = engine::LocatedMessage(
          kWavesFile, pointer,
          fmt::format("expected at most {}, the item's purchase limit ({})", limit,
                      item == EShopEndWaveItemType::Gun_Upgrade ? "6 hands x the ranks of data/weapons.json"
                                                                : "its price list in data/shop.json"));
      return false;
    }
  }
  return true;
}

}  // namespace

engine::Result<DataTables> DataManager::LoadTables(const std::filesystem::path& assetsDir) {
  DataTables t;
  std::string error;
  const bool ok =
      LoadInto(t.dataSprite, assetsDir, kSpritesFile, error) && LoadInto(t.dataWave, assetsDir, kWavesFile, error) &&
      LoadInto(t.dataCost, assetsDir, kCostsFile, error) && LoadInto(t.dataWeapon, assetsDir, kWeaponsFile, error) &&
      LoadInto(t.dataSpawn, assetsDir, kSpawnsFile, error) && LoadInto(t.dataTower, assetsDir, kTowersFile, error) &&
      LoadInto(t.dataShopEndWave, assetsDir, kShopFile, error) && CheckStartingPurchases(t, error);
  if (!ok) return engine::Failure{std::move(error)};
  return t;
}

engine::Result<void> DataManager::Load(const std::filesystem::path& assetsDir) {
  engine::Result<DataTables> tables = LoadTables(assetsDir);
  if (!tables) return engine::Failure{tables.error()};
  static_cast<DataTables&>(*this) = std::move(tables.value());
  Constant::SetWeaponCountProvider([] {
    const DataManager* data = Instance();
    return data ? data->dataWeapon.Count() : 0;
  });
  return {};
}

}  // namespace gorvo
