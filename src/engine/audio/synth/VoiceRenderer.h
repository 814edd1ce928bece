#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/synth/Pcm.h"
#include "engine/audio/synth/SynthVoice.h"

namespace gorvo::engine {

// Shortest attack and release a note gets: below a couple of milliseconds a step in level is heard
// as a click.
inline constexpr double kMinRampSeconds = 0.002;

// Seconds a voice sounds when its key is held for `gateSeconds`: the gate plus the release.
double VoiceSeconds(const SynthVoice& voice, double gateSeconds);

// A float mix being built. With `wrap`, what is written past the end lands at the start again,
// so the tails of the last notes of a loop ring into its first bar and the loop point is seamless;
// without, it is cut.
class MixBuffer {
 public:
  MixBuffer(std::size_t frames, int channels, bool wrap);

  std::size_t frames() const { return frames_; }
  int channels() const { return channels_; }
  void Add(std::int64_t frame, float left, float right);

  // Scaled by `gain`, clamped to full scale. With `fadeEnds` the first and last kMinRampSeconds
  // fade in and out, so a clip cut short by its duration still ends at silence.
  Pcm ToPcm(double gain, bool fadeEnds) const;

 private:
  std::vector<float> mix_;
  std::size_t frames_;
  int channels_;
  bool wrap_;
};

// Adds one note of `voice` at `frequency` Hz, key held for `gateSeconds`, starting at
// `startFrame`, scaled by `gain` (on top of the voice's own volume).
void RenderNote(const SynthVoice& voice, double frequency, double gateSeconds, double gain, std::int64_t startFrame,
                MixBuffer& out);

}  // namespace gorvo::engine
