#pragma once

#include <vector>

#include "combat/DamageContract.h"
#include "core/common/ETowerType.h"
#include "core/common/StaticInstance.h"
#include "engine/scene/Object.h"

namespace gorvo {

class Barrier;
class Capital;
class IRunContext;
class Trap;
struct IngameData;

// Brings the defended side to life for a day and puts it away: the Capital, the barriers and
// traps the run has bought, and the towers the run record places on the slots (TowerSlots,
// when the scene has them). The lists are the scene's, in unlock order.
class BuildingManager : public StaticInstance<BuildingManager, DefenceLine> {
 public:
  engine::Ref<Capital> capital;
  std::vector<engine::Ref<Barrier>> lstBarrier;  // index i uses the run's i-th barrier record
  std::vector<engine::Ref<Trap>> lstTrap;

  // In this order: the Capital from its record, the towers rebuilt from the run record, the
  // bought barriers from theirs, the bought traps at the run's trap damage.
  void StartWave(IngameData& run, const IRunContext& context);
  // Traps, towers and barriers put away, the attack warning hidden.
  void EndWave();
  // As EndWave, and the Capital's bar is gone and its record let go: the run is over.
  void EndGame();

  void InitCapital(IngameData& run, const IRunContext& context);
  void ClearTower();
  void ClearBarrier();
  void ClearTrap();
  // Every slot of TowerSlots from its run record entry (slot index i is record slot i + 1).
  void SpawnTower(const IngameData& run);
  void SpawnTower(int slot, ETowerType type, const IngameData& run);
  void ActiveBarrier(IngameData& run, const IRunContext& context);
  void ActiveTrap(const IngameData& run, const IRunContext& context);

  // The tower slot screen's choice, kept in the run record (slot numbers 1 ... 6).
  void SetTower(ETowerType type, int slot);
  void UnSetTower(int slot);

  // ---- DefenceLine
  // Scans lstBarrier from the end, among the barriers the run has bought.
  float HighestBarrierY() const override;
  float CapitalY() const override;

 private:
  int barriersBought_ = 0;
};

}  // namespace gorvo
