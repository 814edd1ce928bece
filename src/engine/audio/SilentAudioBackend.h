#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace gorvo::engine {

// The headless backend: plays nothing, but keeps every voice it was asked for (clip and last
// settings) until it is stopped, so tests can see what would sound.
class SilentAudioBackend final : public IAudioBackend {
 public:
  struct Voice {
    VoiceId id;
    const AudioClip* clip = nullptr;
    VoiceSettings settings;
  };

  VoiceId Start(const AudioClip& clip, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  void Apply(VoiceId voice, const VoiceSettings& settings) override;
  bool IsPlaying(VoiceId voice) const override { return Find(voice) != nullptr; }

  const Voice* Find(VoiceId voice) const;
  const std::vector<Voice>& voices() const { return voices_; }  // start order
  std::uint32_t startedCount() const { return nextId_ - 1; }

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);
  size_t IndexOf(VoiceId voice) const;  // kNone when not live

  std::vector<Voice> voices_;  // live only; erased on stop, so it stays as long as the live set
  std::uint32_t nextId_ = 1;
};

}  // namespace gorvo::engine
