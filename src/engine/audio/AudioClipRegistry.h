#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace gorvo::engine {

// Clips by name. A registered clip lives as long as the registry and keeps its address when
// registered again (which updates it in place), so sources may hold plain pointers to it.
class AudioClipRegistry {
 public:
  // A negative or non-finite length is logged and stored as 0.
  const AudioClip& Register(std::string name, double lengthSeconds, std::uint32_t sampleId = 0);
  const AudioClip* Find(std::string_view name) const;  // null when unknown
  size_t size() const { return clips_.size(); }

 private:
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
};

// The process's clips: filled at start-up (the front end synthesises them), read-only after.
AudioClipRegistry& AudioClips();

}  // namespace gorvo::engine
