/*
 * Turns each real frame duration into clamped unscaled and scaled time, then hands the scaled part
 * out in fixed steps: BeginFrame first, then BeginFixedStep until it returns false, with
 * EndFixedStep after each true.
 */
#include "engine/time/Clock.h"

#include <cmath>

namespace gorvo::engine {

void Clock::BeginFrame(double realDeltaSeconds) {
  double dt = std::isfinite(realDeltaSeconds) && realDeltaSeconds > 0.0 ? realDeltaSeconds : 0.0;
  if (dt > maximumDeltaTime) dt = maximumDeltaTime;
  unscaledDeltaTime_ = static_cast<float>(dt);
  deltaTime_ = static_cast<float>(dt * timeScale_);
  unscaledTime_ += dt;
  time_ += dt * timeScale_;
  fixedAccumulator_ += dt * timeScale_;
  // At scale 1, frames of 1/60 s come to 16666666.67 ticks and yield 16666667, 16666666, 16666667:
  // exactly 50000000 after three.
  const double ticks = dt * timeScale_ * static_cast<double>(kTicksPerSecond) + tickCarry_;
  deltaTicks_ = std::llround(ticks);
  tickCarry_ = ticks - static_cast<double>(deltaTicks_);
  fixedStepsThisFrame_ = 0;
  ++frameCount_;
}

bool Clock::BeginFixedStep() {
  if (fixedStepsThisFrame_ >= maxFixedStepsPerFrame) {
    // Drop the backlog rather than carry it into the next frames.
    if (fixedAccumulator_ > fixedDeltaTime_) fixedAccumulator_ = 0.0;
    return false;
  }
  if (fixedAccumulator_ + kTimeEpsilon < fixedDeltaTime_) return false;
  fixedAccumulator_ -= fixedDeltaTime_;
  ++fixedStepsThisFrame_;
  inFixedStep_ = true;
  return true;
}

void Clock::EndFixedStep() { inFixedStep_ = false; }

}  // namespace gorvo::engine
