/*
 * Serialises rendered samples into an in-memory WAV image: a 44-byte header, then the sample data.
 * Numbers wider than a byte go through PutU16, so they come out little-endian whatever the host's
 * byte order.
 */
#include "engine/audio/synth/Pcm.h"

#include <string_view>

namespace gorvo::engine {
namespace {

void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

}  // namespace

std::vector<std::uint8_t> EncodeWav(const Pcm& pcm) {
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto channels = static_cast<std::uint32_t>(pcm.channels);
  const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * kBytesPerSample);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 header bytes, plus the data.
  PutU32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);  // integer PCM
  PutU16(out, channels);
  PutU32(out, kSynthSampleRate);
  PutU32(out, kSynthSampleRate * channels * kBytesPerSample);
  PutU16(out, channels * kBytesPerSample);
  PutU16(out, 16);
  PutTag(out, "data");
  PutU32(out, dataBytes);
  // The cast keeps the two's-complement bits: -2 becomes 0xFFFE and is stored as FE FF.
  for (std::int16_t s : pcm.samples) PutU16(out, static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace gorvo::engine
