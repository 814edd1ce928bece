#pragma once

#include <vector>

#include "core/common/StaticInstance.h"
#include "defences/Building.h"
#include "engine/scene/Object.h"

namespace gorvo {

// Brings the Capital, barriers, tower slots and traps to life for a day and puts them away.
// The day flow calls these; the buildings themselves come with the defences.
class BuildingManager : public StaticInstance<BuildingManager> {
 public:
  engine::Ref<Building> capital;
  std::vector<engine::Ref<Building>> lstBarrier;  // index i uses the run's i-th barrier record

  void StartWave() { ++daysStarted_; }
  void EndWave() { ++daysEnded_; }
  void EndGame() { ++gamesEnded_; }

  // The defence line ground enemies walk to: the world y of the last bought barrier still
  // standing (scanning from the end of lstBarrier), else the Capital's y + 1. Without a Capital
  // there is no line: lowest float.
  float HighestBarrierY() const;

  int daysStarted() const { return daysStarted_; }
  int daysEnded() const { return daysEnded_; }
  int gamesEnded() const { return gamesEnded_; }

 private:
  int daysStarted_ = 0;
  int daysEnded_ = 0;
  int gamesEnded_ = 0;
};

}  // namespace gorvo
