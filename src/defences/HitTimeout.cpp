/*
 * Delays an action with a single timer: Restart moves the deadline, and Check either waits out the
 * remainder or runs the action. Until Bind is called, Restart does nothing.
 */
#include "defences/HitTimeout.h"

#include <utility>

#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"

namespace gorvo {

void HitTimeout::Bind(engine::Scene& scene, std::function<void()> onTimeout) {
  scene_ = &scene;
  timer_.Bind(scene.timers());
  onTimeout_ = std::move(onTimeout);
}

void HitTimeout::Restart(double seconds) {
  if (!scene_) return;
  due_ = scene_->clock().time() + seconds;
  if (!armed_) Arm(seconds);
}

void HitTimeout::Cancel() {
  timer_.Dispose();
  armed_ = false;
}

void HitTimeout::Arm(double seconds) {
  armed_ = true;
  timer_.After(seconds, [this] { Check(); });
}

void HitTimeout::Check() {
  armed_ = false;
  const double left = due_ - scene_->clock().time();
  // Restarted for 2 s at 0 s and at 1.5 s, the timer wakes at 2 s, finds 1.5 s left and arms
  // again.
  if (left > engine::Clock::kTimeEpsilon) {
    Arm(left);
    return;
  }
  if (onTimeout_) onTimeout_();
}

}  // namespace gorvo
