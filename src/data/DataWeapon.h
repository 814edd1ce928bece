#pragma once

// The weapon table by rank: a hand with n weapon upgrades carries the weapon of rank n, and the
// number of rows is MAX_WEAPON_RANK. For now each row holds its name; the stats join it.
// Loaded from data/weapons.json (DataManager); constant during play.

#include <map>
#include <string>
#include <string_view>

namespace gorvo::engine {
class JsonReader;
}

namespace gorvo {

struct WeaponDataConfig {
  int rank = 0;  // 1 ... the number of rows; in the JSON optional, taken from the entry's key
  std::string WeaponName;
};

struct DataWeapon {
  static constexpr std::string_view kFile = "data/weapons.json";  // under the assets folder

  std::map<int, WeaponDataConfig> dicWeapon;  // keys run 1 ... n without gaps (the loader refuses gaps)

  // The row of `rank`, or null for a rank <= 0 or beyond the table.
  const WeaponDataConfig* GetDataConfig(int rank) const;
  int Count() const { return static_cast<int>(dicWeapon.size()); }
};

void ReadJson(engine::JsonReader& r, DataWeapon& table);

}  // namespace gorvo
