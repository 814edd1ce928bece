#include "app/audio/AudioDevice.h"

#include <cstdlib>

#include "app/audio/MixerAudioBackend.h"
#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/synth/ClipBank.h"

namespace gorvo::app {

engine::Result<std::unique_ptr<AudioDevice>> AudioDevice::Start(const std::filesystem::path& assetsDir, bool headless) {
  engine::Result<engine::ClipBank> bank = engine::LoadClipBank(assetsDir);
  if (!bank) return engine::Failure{bank.error()};
  engine::RegisterClips(bank.value(), engine::AudioClips());
  // Set explicitly: with no device and nothing set, SDL probes noisily and opening fails.
  if (headless) setenv("SDL_AUDIODRIVER", "dummy", 1);
  return std::unique_ptr<AudioDevice>(new AudioDevice(CreateMixerBackend(bank.value())));
}

AudioDevice::AudioDevice(std::unique_ptr<engine::IAudioBackend> backend) : backend_(std::move(backend)) {}

AudioDevice::~AudioDevice() = default;

}  // namespace gorvo::app
