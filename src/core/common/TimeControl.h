#pragma once

#include <functional>

#include "core/common/StaticInstance.h"

namespace gorvo {

// The game clock's controls the screens use: the loading screen and stopping game time while a
// screen that controls time is open. TimerSystem publishes itself as this.
class TimeControl : public StaticInstance<TimeControl> {
 public:
  virtual void LoadingScene(float timeLoad, std::function<void()> actionComplete) = 0;
  virtual void StopTimeScale() = 0;
  // Keeps the game running for `t` real seconds, runs `callBack`, then pauses.
  virtual void StopTimeScale(float t, std::function<void()> callBack) = 0;
  virtual void ReturnTimeScale() = 0;
};

}  // namespace gorvo
