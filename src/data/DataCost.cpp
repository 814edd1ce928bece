/*
 * Prices global upgrades from one start cost and reads that cost from JSON.
 */
#include "data/DataCost.h"

#include <climits>

#include "data/TableReading.h"

namespace gorvo {

int DataCost::GetGlobalUpgradeCost(EGlobalUpgrade /*type*/, int level) const {
  const long long s = globalUpradeStartCost;
  long long price = s;
  // With s = 100, levels 1 to 4 add 100 each and level 5 adds 200, giving 700. The long long sum
  // can step past INT_MAX without overflowing.
  for (int i = 1; i <= level && s > 0 && price < INT_MAX; ++i) price += s * (i / 5 + 1);
  return price < INT_MAX ? static_cast<int>(price) : INT_MAX;
}

void ReadJson(engine::JsonReader& r, DataCost& table) {
  r.Required("globalUpradeStartCost", table.globalUpradeStartCost, engine::Between(1, range::kMaxCoins));
}

}  // namespace gorvo
