#include "data/DataTower.h"

#include "data/TableReading.h"

namespace gorvo {

void ReadJson(engine::JsonReader& r, DataTower& table) {
  r.Required("startCapitalHp", table.startCapitalHp, engine::Above(0));
  r.Required("startBarrierHp", table.startBarrierHp, engine::Above(0));
}

}  // namespace gorvo
