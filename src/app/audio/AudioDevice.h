#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/IAudioBackend.h"
#include "engine/data/Result.h"

namespace gorvo::app {

// The game's sound for the life of the front end: loads the authored sounds, registers them in
// engine::AudioClips() and opens SDL_mixer (or runs silent). Scenes play on backend() once it
// is installed in them (engine::SetAudioBackend); destroy it after them, before SDL_Quit.
class AudioDevice {
 public:
  // A bad sound file stops start-up: the message names each file and field. Headless runs use
  // SDL's dummy driver, which mixes on time but plays nothing.
  static engine::Result<std::unique_ptr<AudioDevice>> Start(const std::filesystem::path& assetsDir, bool headless);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  engine::IAudioBackend& backend() { return *backend_; }

 private:
  explicit AudioDevice(std::unique_ptr<engine::IAudioBackend> backend);

  std::unique_ptr<engine::IAudioBackend> backend_;
};

}  // namespace gorvo::app
