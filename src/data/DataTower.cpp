/*
 * Reads the tower table from JSON and answers lookups on it by tower type and level. While
 * dicTower is read, CheckKinds reports a None entry and every missing type, and stamps each row
 * with its type, so a row handed out alone still tells its kind. GetDataConfig builds on GetKind,
 * and both return pointers into the table's own maps, valid only while those entries exist.
 */
#include "data/DataTower.h"

#include <algorithm>
#include <array>

#include "data/TableReading.h"
#include "util/Helper.h"

namespace gorvo {
namespace {

constexpr std::string_view kKinds = "/dicTower";

// Every kind present but None; each row knows its kind.
void CheckKinds(engine::JsonReader& r, std::map<ETowerType, TowerKindDef>& kinds) {
  // erase both detects the entry and removes it, so the table keeps no row for the empty slot.
  if (kinds.erase(ETowerType::None) > 0) r.ExpectedAt("None", "a tower type, not None (the empty slot)");
  for (const auto& member : engine::EnumMembers<ETowerType>())
    if (member.value != ETowerType::None && !kinds.contains(member.value))
      r.ExpectedAt(member.name, "the tower kind (missing: every tower type can be rolled)");
  for (auto& [type, kind] : kinds)
    for (auto& [level, row] : kind.levels) row.towerType = type;
}

}  // namespace

const TowerKindDef* DataTower::GetKind(ETowerType type) const {
  const auto it = dicTower.find(type);
  return it == dicTower.end() ? nullptr : &it->second;
}

const TowerDataConfig* DataTower::GetDataConfig(ETowerType type, int level) const {
  const TowerKindDef* kind = GetKind(type);
  // The empty test has to precede the clamp, because rbegin() on an empty map is undefined.
  if (!kind || kind->levels.empty()) return nullptr;
  // With rows 1 to 3, level 7 reads row 3 and level 0 reads row 1. The clamp needs a highest key
  // of at least 1.
  const auto row = kind->levels.find(std::clamp(level, 1, kind->levels.rbegin()->first));
  return row == kind->levels.end() ? nullptr : &row->second;
}

float DataTower::GetTrapDamge(int upgrades) const {
  return trapDamageBase * static_cast<float>(1.0 + Helper::UpgradeSteps(0, upgrades));
}

void ReadJson(engine::JsonReader& r, DataTower& table) {
  r.Required("startCapitalHp", table.startCapitalHp, range::HitPoints());
  r.Required("startBarrierHp", table.startBarrierHp, range::HitPoints());
  r.Required("trapDamageBase", table.trapDamageBase, range::HitPoints());
  r.Required("trapInterval", table.trapInterval, range::Seconds());
  std::array<float, 2> box{};
  // The pair goes through a local array, and trapBoxSize keeps its default unless the read
  // succeeds.
  if (r.Required("trapBoxSize", box, range::Length())) table.trapBoxSize = {box[0], box[1]};
  auto kinds = Checked(table.dicTower, CheckKinds);
  r.Required("dicTower", kinds);
}

std::vector<NameUse> SpriteUses(const DataTower& table) { return SpriteUses(table.dicTower, kKinds); }
std::vector<NameUse> EffectUses(const DataTower& table) { return EffectUses(table.dicTower, kKinds); }
std::vector<NameUse> SoundUses(const DataTower& table) { return SoundUses(table.dicTower, kKinds); }

}  // namespace gorvo
