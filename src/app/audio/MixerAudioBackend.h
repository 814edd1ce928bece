#pragma once

#include <SDL2/SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace gorvo::engine {
class ClipBank;
}

namespace gorvo::app {

// Voices on SDL_mixer channels: one channel per voice, its chunk synthesised from the clip bank
// at start-up. Music is two voices like any other, so a cross-fade is two channel volumes.
// A looping voice told to stop looping plays out its current pass (and may be told to loop
// again before it ends); one started without looping cannot be extended, since SDL_mixer fixes
// the loop count when a chunk starts. The game never asks for that: sources set looping before
// they play.
class MixerAudioBackend final : public engine::IAudioBackend {
 public:
  static constexpr int kChannels = 48;

  // Opens the default device and converts every clip of `bank` for it; null (with the reason
  // logged) when no device opens or a clip cannot be converted.
  static std::unique_ptr<MixerAudioBackend> Open(const engine::ClipBank& bank);
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  engine::VoiceId Start(const engine::AudioClip& clip, const engine::VoiceSettings& settings) override;
  void Stop(engine::VoiceId voice) override;
  void Apply(engine::VoiceId voice, const engine::VoiceSettings& settings) override;
  bool IsPlaying(engine::VoiceId voice) const override;

 private:
  struct Channel {
    engine::VoiceId voice;
    std::uint64_t startTicks = 0;  // SDL_GetTicks64 when it started, for where a loop pass ends
    double length = 0.0;           // seconds of one pass
    bool startedLooping = false;   // played with endless loops; otherwise it cannot loop later
    bool loop = false;             // false on a looping voice: it halts at the end of this pass
  };

  MixerAudioBackend() = default;
  int ChannelOf(engine::VoiceId voice) const;  // -1 when the voice has ended or was replaced
  static int MixerVolume(const engine::VoiceSettings& settings);

  std::vector<Mix_Chunk*> chunks_;  // by sample id - 1; owned
  std::vector<Channel> channels_;
  std::uint32_t nextId_ = 1;
  bool subsystemStarted_ = false;
  bool deviceOpen_ = false;
};

// The front end's backend: SDL_mixer when a device opens, otherwise the silent one, so a
// machine without sound runs the same game.
std::unique_ptr<engine::IAudioBackend> CreateMixerBackend(const engine::ClipBank& bank);

}  // namespace gorvo::app
