#pragma once

#include <string>

namespace gorvo::engine {
class AudioSource;
class TimerGroup;
}  // namespace gorvo::engine

namespace gorvo {

// A pooled effect source as the sound service drives it. The pooled object itself
// (AudioSourcePoolingObj) belongs with the object pools, which sit above this folder; the
// service takes it from them through PoolSpawner and finds this on the object.
class EffectSource {
 public:
  virtual ~EffectSource() = default;

  engine::AudioSource* audioSource = nullptr;  // on the same object
  std::string currentClipPlaying;              // the clip key the service counts for it; empty while free

  // The source's own timers, all cancelled when it goes back to its pool.
  virtual engine::TimerGroup& timers() = 0;
  // Back to its pool: the sound stops and the service counts one live copy fewer. A second
  // call does nothing.
  virtual void Despawn() = 0;
};

}  // namespace gorvo
