#include "core/records/BuildingConfig.h"

#include <cstdint>

#include "core/common/RunContext.h"
#include "core/records/IngameData.h"

namespace gorvo {
namespace {

// 1 + sum of (i / 5 + 1) for i = 1 ... n in closed form, so a hostile count cannot stall a load:
// sum of i / 5 over 0 ... n is 5 * q(q - 1) / 2 + q(r + 1) with n = 5q + r.
double UpgradeFactor(std::int64_t n) {
  if (n <= 0) return 1.0;
  std::int64_t q = n / 5;
  std::int64_t r = n % 5;
  std::int64_t steps = n + 5 * q * (q - 1) / 2 + q * (r + 1);
  return 1.0 + static_cast<double>(steps);
}

}  // namespace

BuildingConfig::BuildingConfig(EBuildingType type, const IngameData* run, const IRunContext& context)
    : buildingType(type) {
  currentHp = GetMaxHP(run, context);
}

float BuildingConfig::GetMaxHP(const IngameData* run, const IRunContext& context) {
  float base = 0.0f;
  EShopEndWaveItemType upgrade{};
  switch (buildingType) {
    case EBuildingType::Capital:
      base = context.StartCapitalHp();
      upgrade = EShopEndWaveItemType::Capital_Upgrade;
      break;
    case EBuildingType::Barrier:
      base = context.StartBarrierHp();
      upgrade = EShopEndWaveItemType::Upgrade_Barrier;
      break;
  }
  const int n = run ? run->Bought(upgrade) : 0;
  float hp = base * static_cast<float>(UpgradeFactor(n));
  hp *= context.GlobalHpUpgrade();
  maxHp = hp;
  return hp;
}

}  // namespace gorvo
