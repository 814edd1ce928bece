#pragma once

#include <functional>

#include "engine/time/TimerScheduler.h"

namespace gorvo::engine {
class Scene;
}

namespace gorvo {

// An action `seconds` of game time after the latest Restart: a building's bar hides, the
// Capital's hit warning stops. A building under attack restarts it on every hit, so a restart
// moves the deadline of the one pending timer instead of cancelling it for a new one (cancelled
// timers stay in the scheduler's buckets until their time comes, and a horde's hits would keep
// growing them).
class HitTimeout {
 public:
  void Bind(engine::Scene& scene, std::function<void()> onTimeout);
  void Restart(double seconds);
  void Cancel();
  bool pending() const { return armed_; }

 private:
  void Arm(double seconds);
  void Check();

  engine::TimerGroup timer_;
  engine::Scene* scene_ = nullptr;
  std::function<void()> onTimeout_;
  double due_ = 0.0;
  bool armed_ = false;
};

}  // namespace gorvo
