#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/base/SceneContext.h"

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

// A scene's backend (by default the current scene's); never null: each scene has a silent one
// of its own until the front end sets one, so battles side by side never share voices. Set it
// before any source plays: voice ids belong to the backend that made them.
IAudioBackend& AudioBackend(SceneContext& context = SceneContext::Current());
// Null restores the scene's silent backend.
void SetAudioBackend(IAudioBackend* backend, SceneContext& context = SceneContext::Current());

}  // namespace gorvo::engine
