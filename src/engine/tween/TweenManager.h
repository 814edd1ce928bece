#pragma once

namespace gorvo::engine {

// Placeholder until the tween facility lands: the scene advances it once a frame.
class TweenManager {
 public:
  void Advance(float scaledDeltaTime, float unscaledDeltaTime);
  void KillAll(bool complete);
};

}  // namespace gorvo::engine
