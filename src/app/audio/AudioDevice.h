#pragma once

#include <memory>

#include "engine/audio/IAudioBackend.h"

namespace gorvo::engine {
class ClipBank;
}

namespace gorvo::app {

// The game's sound for the life of the front end: registers the authored sounds in
// engine::AudioClips() and opens SDL_mixer (or runs silent). Scenes play on backend() once it
// is installed in them (engine::SetAudioBackend); destroy it after them, before SDL_Quit.
class AudioDevice {
 public:
  // `bank` comes checked from the game's assets. Headless runs use SDL's dummy driver, which
  // mixes on time but plays nothing.
  static std::unique_ptr<AudioDevice> Start(const engine::ClipBank& bank, bool headless);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  engine::IAudioBackend& backend() { return *backend_; }

 private:
  explicit AudioDevice(std::unique_ptr<engine::IAudioBackend> backend);

  std::unique_ptr<engine::IAudioBackend> backend_;
};

}  // namespace gorvo::app
