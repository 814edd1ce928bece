#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace gorvo::engine {

// One sound playing on the device. Ids are never reused by a backend, so a stale id is harmless.
struct VoiceId {
  std::uint32_t value = 0;  // 0 = no voice
  constexpr bool operator==(const VoiceId&) const = default;
  constexpr bool IsNull() const { return value == 0; }
};

struct VoiceSettings {
  float volume = 1.0f;  // 0..1, already combined from the source's volume and any one-shot scale
  bool mute = false;
  bool loop = false;  // turned off mid-play, the voice ends at the end of its current pass
};

// What the front end implements to make sources audible. Game logic never asks the device
// whether a sound still plays: AudioSource keeps its own timeline, so a run reads the same with
// or without sound. Stop and Apply do nothing for a null or ended voice; IsPlaying reads false.
class IAudioBackend {
 public:
  virtual ~IAudioBackend() = default;
  // Plays `clip` from its start; a null id when it cannot (no samples, no free channel).
  virtual VoiceId Start(const AudioClip& clip, const VoiceSettings& settings) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void Apply(VoiceId voice, const VoiceSettings& settings) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;
};

// The backend in use on this thread; never null (a silent one until the front end sets one).
// Per thread, so scenes on separate threads (parallel simulator runs) never share one. Set it
// before any source plays: voice ids belong to the backend that made them.
IAudioBackend& AudioBackend();
void SetAudioBackend(IAudioBackend* backend);  // null restores the silent default

}  // namespace gorvo::engine
