/*
 * Computes a building's maximum hit points from its base, the run's purchases and the global
 * factor; a new building starts with that maximum as its current value.
 */
#include "core/records/BuildingConfig.h"

#include "core/common/RunContext.h"
#include "core/records/IngameData.h"
#include "util/Helper.h"

namespace gorvo {

BuildingConfig::BuildingConfig(EBuildingType type, const IngameData* run, const IRunContext& context)
    : buildingType(type) {
  // Safe to call here because the initialiser list has already set buildingType, which selects the
  // base.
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
  // Upgrade i = 1 ... n adds base * (i / 5 + 1).
  float hp = base * static_cast<float>(1.0 + Helper::UpgradeSteps(1, n));
  hp *= context.GlobalHpUpgrade();
  // Only maxHp is updated; currentHp stays as it was when an upgrade raises the maximum.
  maxHp = hp;
  return hp;
}

}  // namespace gorvo
