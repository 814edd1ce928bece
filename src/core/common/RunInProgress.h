#pragma once

#include "core/common/StaticInstance.h"

namespace gorvo {

struct IngameData;

// The run in progress as the units below the run controller reach it: its record (where the
// player's hit points and weapon upgrades live), its day, its revives and its damage factor. GamePlayManager publishes itself as this.
class RunInProgress : public StaticInstance<RunInProgress> {
 public:
  // Null while no run exists.
  virtual gorvo::IngameData* IngameData() = 0;
  virtual int CurrentWave() const = 0;
  // Revives used in the current day.
  virtual int AdsRevieCount() const = 0;
  virtual void AddRevie() = 0;
  // The run's weapon damage factor (PlayerDamageMulti).
  virtual float RunDamageMulti() const = 0;
};

}  // namespace gorvo
