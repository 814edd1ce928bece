#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/time/TimerScheduler.h"

namespace gorvo {

// A pooled effect source: the AudioSource on the same object and the key of the clip the sound
// service counts for it. Handed out and taken back by the SoundManager.
class AudioSourcePoolingObj : public engine::Component {
 public:
  engine::AudioSource* audioSource = nullptr;  // the sibling component, found in Awake
  std::string currentClipPlaying;              // the clip key; empty while free
  engine::TimerGroup disposable;               // cancelled on Despawn and whenever disabled

  bool spawned() const { return spawned_; }

  // Readies a free source for its next use (reactivates it).
  void OnSpawn();
  // Back to the pool: the service counts one live copy fewer, the timers are cancelled, the
  // sound stops and the object is deactivated. A second call does nothing.
  void Despawn();

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Reset();

  bool spawned_ = false;
};

}  // namespace gorvo
