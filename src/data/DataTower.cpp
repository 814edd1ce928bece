#include "data/DataTower.h"

#include "data/TableReading.h"

namespace gorvo {

void ReadJson(engine::JsonReader& r, DataTower& table) {
  r.Required("startCapitalHp", table.startCapitalHp, range::HitPoints());
  r.Required("startBarrierHp", table.startBarrierHp, range::HitPoints());
}

}  // namespace gorvo
