#include "data/DataWeapon.h"

#include "data/TableReading.h"

namespace gorvo {

const WeaponDataConfig* DataWeapon::GetDataConfig(int rank) const {
  auto it = dicWeapon.find(rank);
  return it == dicWeapon.end() ? nullptr : &it->second;
}

// Found by the reader through argument-dependent lookup.
void ReadJson(engine::JsonReader& r, WeaponDataConfig& c) {
  r.Field("rank", c.rank, engine::AtLeast(1));
  if (r.Required("WeaponName", c.WeaponName) && c.WeaponName.empty()) r.ExpectedAt("WeaponName", "a name, not empty");
}

void ReadJson(engine::JsonReader& r, DataWeapon& table) {
  auto ranks = Checked(table.dicWeapon, [](engine::JsonReader& d, std::map<int, WeaponDataConfig>& rows) {
    CheckNumberedFromOne(d, rows, &WeaponDataConfig::rank, "rank", "weapon ranks");
  });
  r.Required("dicWeapon", ranks);
}

}  // namespace gorvo
