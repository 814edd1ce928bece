/*
 * Register finds or creates the entry for a name and then overwrites its fields, so pointers
 * handed out by Find see the new values.
 */
#include "engine/audio/AudioClipRegistry.h"

#include <cmath>

#include "engine/base/Log.h"

namespace gorvo::engine {

const AudioClip& AudioClipRegistry::Register(std::string name, double lengthSeconds, std::uint32_t sampleId) {
  if (!std::isfinite(lengthSeconds) || lengthSeconds < 0.0) {
    Log::Warning("AudioClip '{}': length {} is not a duration; using 0", name, lengthSeconds);
    lengthSeconds = 0.0;
  }
  auto it = clips_.find(name);
  if (it == clips_.end()) it = clips_.emplace(name, std::make_unique<AudioClip>()).first;
  AudioClip& clip = *it->second;
  // Moved only now, because the lookup and the emplace above still read it.
  clip.name = std::move(name);
  clip.length = lengthSeconds;
  clip.sampleId = sampleId;
  return clip;
}

const AudioClip* AudioClipRegistry::Find(std::string_view name) const {
  const auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second.get();
}

AudioClipRegistry& AudioClips() {
  // Built on first use, so callers do not depend on static initialisation order.
  static AudioClipRegistry registry;
  return registry;
}

}  // namespace gorvo::engine
