#pragma once

#include <cstdint>

namespace gorvo::engine {

// The frame clock of a scene. Scaled time stops at time scale 0; unscaled time never stops.
// Inside a fixed step deltaTime() reads the fixed step, as per-step code expects.
class Clock {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  // Slack when comparing accumulated time with a due time: frame times summed in floating
  // point fall just short (60 x 1/60 < 1), which would end a 1 s wait a frame late.
  static constexpr double kTimeEpsilon = 1e-5;
  // Whole ticks, for counts that must come out exact: each frame's scaled time is rounded to
  // ticks and the remainder carried into the next frame, so sixty frames of 1/60 s make
  // exactly kTicksPerSecond.
  static constexpr std::int64_t kTicksPerSecond = 1'000'000'000;

  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; }

  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  std::int64_t deltaTicks() const { return deltaTicks_; }  // this frame's scaled time
  std::int64_t frameCount() const { return frameCount_; }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  bool inFixedStep() const { return inFixedStep_; }

  // Frame times above this are clamped (a debugger stop or a window drag must not make the
  // game jump). Negative or NaN frame times count as 0.
  float maximumDeltaTime = 1.0f / 3.0f;
  // At most this many fixed steps per frame, so a slow frame cannot snowball.
  int maxFixedStepsPerFrame = 8;

  void BeginFrame(double realDeltaSeconds);
  bool BeginFixedStep();
  void EndFixedStep();

 private:
  float timeScale_ = 1.0f;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float fixedDeltaTime_ = kFixedDeltaTime;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  double fixedAccumulator_ = 0.0;
  double tickCarry_ = 0.0;  // what rounding left out of deltaTicks_, in ticks: within +-0.5
  std::int64_t deltaTicks_ = 0;
  std::int64_t frameCount_ = 0;
  int fixedStepsThisFrame_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace gorvo::engine
