#pragma once

#include "core/StaticInstance.h"

namespace gorvo {

// Brings the Capital, barriers, tower slots and traps to life for a day and puts them away.
// The day flow calls these; the buildings themselves come with the defences.
class BuildingManager : public StaticInstance<BuildingManager> {
 public:
  void StartWave() { ++daysStarted_; }
  void EndWave() { ++daysEnded_; }
  void EndGame() { ++gamesEnded_; }

  int daysStarted() const { return daysStarted_; }
  int daysEnded() const { return daysEnded_; }
  int gamesEnded() const { return gamesEnded_; }

 private:
  int daysStarted_ = 0;
  int daysEnded_ = 0;
  int gamesEnded_ = 0;
};

}  // namespace gorvo
