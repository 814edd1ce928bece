/*
 * Voices sit in a vector in start order and are found by a linear search on their id, so the id of
 * a stopped voice simply matches nothing.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <cstddef>

namespace gorvo::engine {

VoiceId SilentAudioBackend::Start(const AudioClip& clip, const VoiceSettings& settings) {
  // Ids count up from 1, which leaves 0 for the null id.
  const VoiceId id{nextId_++};
  voices_.push_back({id, &clip, settings});
  return id;
}

void SilentAudioBackend::Stop(VoiceId voice) {
  const size_t i = IndexOf(voice);
  if (i != kNone) voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
}

void SilentAudioBackend::Apply(VoiceId voice, const VoiceSettings& settings) {
  const size_t i = IndexOf(voice);
  if (i != kNone) voices_[i].settings = settings;
}

const SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId voice) const {
  const size_t i = IndexOf(voice);
  // Points into voices_, so a later Start or Stop may invalidate it.
  return i == kNone ? nullptr : &voices_[i];
}

size_t SilentAudioBackend::IndexOf(VoiceId voice) const {
  if (voice.IsNull()) return kNone;
  for (size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].id == voice) return i;
  return kNone;
}

}  // namespace gorvo::engine
