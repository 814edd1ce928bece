#include "data/DataTower.h"

#include <array>

#include "data/TableReading.h"
#include "util/Helper.h"

namespace gorvo {

float DataTower::GetTrapDamge(int upgrades) const {
  return trapDamageBase * static_cast<float>(1.0 + Helper::UpgradeSteps(0, upgrades));
}

void ReadJson(engine::JsonReader& r, DataTower& table) {
  r.Required("startCapitalHp", table.startCapitalHp, range::HitPoints());
  r.Required("startBarrierHp", table.startBarrierHp, range::HitPoints());
  r.Required("trapDamageBase", table.trapDamageBase, range::HitPoints());
  r.Required("trapInterval", table.trapInterval, range::Seconds());
  std::array<float, 2> box{};
  if (r.Required("trapBoxSize", box, range::Length())) table.trapBoxSize = {box[0], box[1]};
}

}  // namespace gorvo
