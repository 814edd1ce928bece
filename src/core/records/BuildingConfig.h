#pragma once

#include "core/common/EBuildingType.h"

namespace gorvo {

class IRunContext;
struct IngameData;

// The hit points of one building, kept in the run record. Field names are the JSON keys.
struct BuildingConfig {
  EBuildingType buildingType = EBuildingType::Capital;
  float currentHp = 0.0f;
  float maxHp = 0.0f;  // as last computed by GetMaxHP

  BuildingConfig() = default;
  // A building at full hit points. `run` may be null (no run record: no upgrades count).
  BuildingConfig(EBuildingType type, const IngameData* run, const IRunContext& context);

  // base + base * (i / 5 + 1) for each upgrade i = 1 ... n, times the global hit-point factor;
  // the base comes from the tower table through `context`, n is the run's count of
  // Capital_Upgrade (Capital) or Upgrade_Barrier (every barrier). Stored in maxHp and returned.
  float GetMaxHP(const IngameData* run, const IRunContext& context);

  bool operator==(const BuildingConfig&) const = default;
};

}  // namespace gorvo
