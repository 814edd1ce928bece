/*
 * Keeps one main playback and a fixed set of one-shots, each pairing a backend voice with its own
 * elapsed time. Begin and End are where voices start and stop. Update advances the times and ends
 * what has run out without asking the backend, and changed settings reach the live voices through
 * ApplySettings.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace gorvo::engine {

void AudioSource::SetClip(const AudioClip* clip) {
  // Setting the same clip again lets it play on undisturbed.
  if (clip == main_.clip) return;
  End(main_);
  main_.clip = clip;
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  ApplySettings();
}

void AudioSource::SetVolume(float volume) {
  // NaN is caught first because std::clamp would pass it through.
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  ApplySettings();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplySettings();
}

bool AudioSource::CanPlay(const char* what) const {
  if (isActiveAndEnabled()) return true;
  Log::Warning("AudioSource.{}: '{}' is not active; nothing plays", what, gameObject()->name());
  return false;
}

void AudioSource::Play() {
  if (!main_.clip || !CanPlay("Play")) return;
  Begin(main_, main_.clip, 1.0f, loop_);
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
  if (!clip || !CanPlay("PlayOneShot")) return;
  Playback* slot = &oneShots_[0];
  for (Playback& p : oneShots_) {
    if (!p.active) {
      slot = &p;
      break;
    }
    if (p.time > slot->time) slot = &p;
  }
  Begin(*slot, clip, std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f), false);
}

void AudioSource::Stop() {
  End(main_);
  for (Playback& p : oneShots_) End(p);
}

bool AudioSource::isPlaying() const {
  if (main_.active) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [](const Playback& p) { return p.active; });
}

void AudioSource::Begin(Playback& p, const AudioClip* clip, float volumeScale, bool loop) {
  End(p);
  p.clip = clip;
  p.time = 0.0;
  p.startFrame = scene().clock().frameCount();
  p.volumeScale = volumeScale;
  p.active = true;
  p.voice = AudioBackend(scene().context()).Start(*clip, SettingsFor(p, loop));
}

void AudioSource::End(Playback& p) {
  if (!p.active) return;
  AudioBackend(scene().context()).Stop(p.voice);
  p.voice = {};
  p.time = 0.0;
  p.active = false;
}

bool AudioSource::Advance(Playback& p, double dt, bool loop, std::int64_t frame) {
  if (p.startFrame == frame) return true;
  p.time += dt;
  const double length = p.clip->length;
  // The epsilon ends a clip whose summed frame times fall a rounding error short of its length.
  if (p.time + Clock::kTimeEpsilon < length) return true;
  if (!loop) return false;
  // Drops whole passes and keeps the rest: a 2 s loop at 5 s goes on from 1 s. Just below a pass
  // boundary the epsilon counts the pass as done and the difference turns slightly negative, which
  // max lifts to 0. A clip of length 0 stays at 0, avoiding the division.
  p.time = length > 0.0 ? std::max(0.0, p.time - length * std::floor((p.time + Clock::kTimeEpsilon) / length)) : 0.0;
  return true;
}

void AudioSource::Update() {
  const double dt = scene().clock().unscaledDeltaTime();
  const std::int64_t frame = scene().clock().frameCount();
  if (main_.active && !Advance(main_, dt, loop_, frame)) End(main_);
  for (Playback& p : oneShots_)
    if (p.active && !Advance(p, dt, false, frame)) End(p);
}

VoiceSettings AudioSource::SettingsFor(const Playback& p, bool loop) const {
  // A scale above 1 can lift a quiet source, but not past full volume: 0.5 at scale 3 gives 1.
  return {std::min(volume_ * p.volumeScale, 1.0f), mute_, loop};
}

void AudioSource::ApplySettings() {
  if (main_.active) AudioBackend(scene().context()).Apply(main_.voice, SettingsFor(main_, loop_));
  for (const Playback& p : oneShots_)
    if (p.active) AudioBackend(scene().context()).Apply(p.voice, SettingsFor(p, false));
}

}  // namespace gorvo::engine
