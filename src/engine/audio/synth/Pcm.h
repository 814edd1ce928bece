#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gorvo::engine {

inline constexpr int kSynthSampleRate = 44100;

// Rendered samples: signed 16-bit, interleaved when stereo, always kSynthSampleRate.
struct Pcm {
  int channels = 1;  // 1 or 2
  std::vector<std::int16_t> samples;

  std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
  double seconds() const { return static_cast<double>(frames()) / kSynthSampleRate; }
};

// A complete RIFF/WAVE file (PCM, 16-bit little-endian) holding `pcm`.
std::vector<std::uint8_t> EncodeWav(const Pcm& pcm);

}  // namespace gorvo::engine
