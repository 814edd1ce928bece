#include "app/audio/AudioDevice.h"

#include <cstdlib>

#include "app/audio/MixerAudioBackend.h"
#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/synth/ClipBank.h"

namespace gorvo::app {

std::unique_ptr<AudioDevice> AudioDevice::Start(const engine::ClipBank& bank, bool headless) {
  engine::RegisterClips(bank, engine::AudioClips());
  // Set explicitly: with no device and nothing set, SDL probes noisily and opening fails.
  if (headless) setenv("SDL_AUDIODRIVER", "dummy", 1);
  return std::unique_ptr<AudioDevice>(new AudioDevice(CreateMixerBackend(bank)));
}

AudioDevice::AudioDevice(std::unique_ptr<engine::IAudioBackend> backend) : backend_(std::move(backend)) {}

AudioDevice::~AudioDevice() = default;

}  // namespace gorvo::app
