#pragma once

#include <vector>

#include "combat/DamageContract.h"
#include "core/common/StaticInstance.h"
#include "defences/Building.h"
#include "engine/scene/Object.h"

namespace gorvo {

struct DayPlan;
struct IngameData;

// Brings the Capital, barriers, tower slots and traps to life for a day and puts them away.
// The day flow calls these; the buildings themselves come with the defences.
class BuildingManager : public StaticInstance<BuildingManager, DefenceLine> {
 public:
  engine::Ref<Building> capital;
  std::vector<engine::Ref<Building>> lstBarrier;  // index i uses the run's i-th barrier record

  // The day's buildings follow the run record: the barriers bought so far stand on the line.
  void StartWave(const DayPlan& plan, const IngameData& run);
  void EndWave() { ++daysEnded_; }
  void EndGame() { ++gamesEnded_; }

  // ---- DefenceLine
  // Scans lstBarrier from the end, among the barriers the run has bought.
  float HighestBarrierY() const override;
  float CapitalY() const override;

  int daysStarted() const { return daysStarted_; }
  int daysEnded() const { return daysEnded_; }
  int gamesEnded() const { return gamesEnded_; }

 private:
  int barriersBought_ = 0;
  int daysStarted_ = 0;
  int daysEnded_ = 0;
  int gamesEnded_ = 0;
};

}  // namespace gorvo
