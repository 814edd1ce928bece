#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/synth/Pcm.h"
#include "engine/audio/synth/SynthVoice.h"
#include "engine/data/Result.h"

namespace gorvo::engine {

// A voice placed in a clip: it starts `start` seconds in and holds its key for `length`
// seconds, then releases. Without a length the release ends exactly at the clip's end.
struct ClipLayer {
  SynthVoice voice;
  double start = 0.0;
  std::optional<double> length;
};

// A sound effect (sounds/<name>.json): layers mixed over `duration` seconds. Rendering is a
// pure function of the description, so the same file gives the same samples everywhere.
struct SynthClip {
  static constexpr double kMaxDuration = 30.0;

  double duration = 0.0;  // seconds, > 0
  double volume = 1.0;    // 0..1, over every layer
  int channels = 1;
  std::vector<ClipLayer> layers;

  std::size_t Frames() const;  // duration in whole samples
  double Seconds() const;      // Frames() in seconds: the rendered length to the sample
  // Starts and ends at silence: every layer ramps in, and the last samples fade out.
  Pcm Render() const;
};

struct JsonReadOptions;
// Sound files are small and every key changes the sound, so a misspelt key is refused rather than
// left at its default.
JsonReadOptions SoundFileOptions();

// Strict reading: every refusal names `source` and the JSON pointer
// ("sounds/coin.json: /layers/0/envelope/attack: expected a number in [0, 10]"). Never throws.
Result<SynthClip> ReadSynthClip(std::string_view text, std::string_view source);

}  // namespace gorvo::engine
