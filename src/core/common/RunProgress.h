#pragma once

#include "core/common/StaticInstance.h"

namespace gorvo {

struct IngameData;

// The run in progress as the layers below the run controller read it. GamePlayManager
// publishes itself as this.
class RunProgress : public StaticInstance<RunProgress> {
 public:
  // The run record, or null when no run exists.
  virtual const IngameData* RunRecord() const = 0;
  // The run's weapon damage factor (PlayerDamageMulti).
  virtual float RunDamageMulti() const = 0;
};

}  // namespace gorvo
