#pragma once

#include <initializer_list>
#include <vector>

namespace gorvo::engine {

// One key of an authored curve. Tangents are slopes (value units per time unit) on either
// side of the key.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

// A curve through keyframes, cubic Hermite between neighbours. Before the first key it holds
// the first value, after the last key the last value; with no key it reads 0.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Keeps the keys sorted by time; a key at the time of an existing one goes after it.
  void AddKey(Keyframe key);
  const std::vector<Keyframe>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }
  // Time of the last key (0 without keys): eased tweens stretch this span over their duration.
  float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  float Evaluate(float time) const;

 private:
  void Sort();

  std::vector<Keyframe> keys_;  // ascending time
};

}  // namespace gorvo::engine
