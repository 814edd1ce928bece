/*
 * Reads synth clips from JSON text, renders them and inspects the samples for length, level,
 * panning and clicks. Envelopes with no attack or release are used on purpose, since the renderer
 * has to ramp such layers in and out by itself. Other tests cover note names, the error texts for
 * malformed clips and the byte layout of the WAV encoder. Frame numbers are worked out from a rate
 * of 44100 a second.
 */
#include "engine/audio/synth/SynthClip.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/synth/Pcm.h"

using namespace gorvo::engine;

namespace {

// Full scale is 32767; a click is a jump from silence, so "near 0" is well under 1 % of it.
constexpr int kSilence = 200;

// Builds a stereo clip of 0.25 s with one 660 Hz layer. The text in extra follows the frequency
// inside that layer, so it must begin with a comma when it is not empty.
std::string OneLayer(std::string_view wave, std::string_view extra = "") {
  return fmt::format(R"({{"duration": 0.25, "channels": 2, "layers": [{{"wave": "{}", "frequency": 660{}}}]}})", wave,
                     extra);
}

// A failed read is recorded and gives an empty clip, which lets the test carry on to its own
// checks.
SynthClip Read(const std::string& text) {
  Result<SynthClip> clip = ReadSynthClip(text, "sounds/test.json");
  EXPECT_TRUE(clip.ok()) << clip.error();
  return clip.ok() ? clip.value() : SynthClip{};
}

// Largest distance from 0 over both channels, or 0 for a clip without samples. The cast widens to
// int so that -32768 becomes 32768.
int Peak(const Pcm& pcm) {
  int peak = 0;
  for (std::int16_t s : pcm.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

TEST(SynthClip, EveryWaveRendersItsDurationTheSameEachTimeAndStartsAndEndsAtSilence) {
  // No attack or release and a key held past the end: the ramps and the end fade must still
  // keep both ends silent.
  const std::string harsh = R"(, "length": 1, "envelope": {"attack": 0, "decay": 0, "sustain": 1, "release": 0})";
  for (const char* wave : {"square", "triangle", "saw", "sine", "noise"}) {
    // The empty string leaves length and envelope at their defaults, so each wave is tried both
    // with those and with the harsh settings.
    for (const std::string& extra : {std::string(), harsh}) {
      SCOPED_TRACE(std::string(wave) + extra);
      const SynthClip clip = Read(OneLayer(wave, extra));
      const Pcm a = clip.Render();
      const Pcm b = clip.Render();
      // This covers noise as well, so its random values have to repeat from one Render to the
      // next.
      EXPECT_EQ(a.samples, b.samples);
      EXPECT_EQ(a.channels, 2);
      EXPECT_EQ(a.frames(), 11025u);  // 0.25 s at 44.1 kHz
      EXPECT_DOUBLE_EQ(a.seconds(), clip.Seconds());
      EXPECT_GT(Peak(a), 3000) << "the clip is silent";
      // The first and the last frame are checked in both channels. The last one begins two samples
      // before the end.
      for (int c = 0; c < 2; ++c) {
        EXPECT_LT(std::abs(a.samples[static_cast<size_t>(c)]), kSilence);
        EXPECT_LT(std::abs(a.samples[a.samples.size() - 2 + static_cast<size_t>(c)]), kSilence);
      }
    }
  }
}

TEST(SynthClip, LayersStartOnTimeArePannedAndRampInAndOutWhateverTheirEnvelope) {
  const SynthClip clip = Read(R"({"duration": 0.2, "channels": 2, "layers": [
      {"wave": "sine", "note": "A4", "start": 0.1, "pan": -1}]})");
  EXPECT_DOUBLE_EQ(clip.layers[0].voice.frequency, 440.0);
  const Pcm pcm = clip.Render();
  // 0.1 s at 44100 frames a second.
  const size_t startFrame = 4410;
  int beforeStart = 0, left = 0, right = 0;
  for (size_t f = 0; f < pcm.frames(); ++f) {
    const int l = std::abs(static_cast<int>(pcm.samples[2 * f]));
    const int r = std::abs(static_cast<int>(pcm.samples[2 * f + 1]));
    if (f < startFrame) beforeStart = std::max(beforeStart, std::max(l, r));
    left = std::max(left, l);
    right = std::max(right, r);
  }
  // Exactly 0 and not merely below kSilence: nothing may be written before the layer starts.
  EXPECT_EQ(beforeStart, 0);
  EXPECT_GT(left, 10000);
  EXPECT_EQ(right, 0);  // hard left

  // A layer that starts mid-clip with no attack still ramps in instead of jumping to full level.
  const SynthClip abrupt = Read(R"({"duration": 0.2, "layers": [{"wave": "saw", "frequency": 100, "start": 0.1,
      "envelope": {"attack": 0, "decay": 0, "sustain": 1, "release": 0}}]})");
  const Pcm saw = abrupt.Render();
  int firstMillisecond = 0;
  // 44 frames are about 1 ms. Indexing by the frame alone reads the clip as mono, unlike the
  // stereo one above.
  for (size_t f = startFrame; f < startFrame + 44; ++f)
    firstMillisecond = std::max(firstMillisecond, std::abs(saw.samples[f]));
  // Half of full scale is 16383. A saw that started at full level would pass it at once, while the
  // peak check below shows that the level is reached later on.
  EXPECT_LT(firstMillisecond, 32767 / 2);
  EXPECT_GT(Peak(saw), 30000);
  // Nor does a key let go with no release stop dead: at 100 Hz a sine moves < 500 a sample, and
  // 52.5 ms in it is at its peak.
  const SynthClip cut = Read(R"({"duration": 0.2, "layers": [{"wave": "sine", "frequency": 100, "start": 0.1,
      "length": 0.0525, "envelope": {"attack": 0, "decay": 0, "sustain": 1, "release": 0}}]})");
  const Pcm sine = cut.Render();
  int largestStep = 0;
  // 52.5 ms at 100 Hz is 5.25 cycles, so the key is let go at the top of the sine. Stopping dead
  // there would drop the whole level in one sample, and the limit of 1500 leaves room only for a
  // short ramp.
  for (size_t i = 1; i < sine.samples.size(); ++i)
    largestStep = std::max(largestStep, std::abs(sine.samples[i] - sine.samples[i - 1]));
  EXPECT_LT(largestStep, 1500);
}

TEST(SynthClip, NoteNamesAreEqualTemperedFromA440) {
  EXPECT_DOUBLE_EQ(*NoteFrequency("A4"), 440.0);
  EXPECT_DOUBLE_EQ(*NoteFrequency("A5"), 880.0);
  // C4 lies nine semitones below A4: 440 * 2^(-9/12) = 261.626.
  EXPECT_NEAR(*NoteFrequency("C4"), 261.626, 1e-3);
  // C sharp and D flat are the same key in equal temperament.
  EXPECT_DOUBLE_EQ(*NoteFrequency("C#5"), *NoteFrequency("Db5"));
  // The refused names cover an unknown letter, an octave out of range, a missing octave, lower
  // case, two accidentals, a two-digit octave and empty text.
  for (const char* bad : {"H4", "A9", "A", "a4", "A#b4", "A44", ""}) EXPECT_FALSE(NoteFrequency(bad)) << bad;
}

struct BadClipCase {
  const char* text;
  const char* message;
};

TEST(SynthClip, BadFilesAreRefusedWithTheFileAndThePath) {
  // Limits appear as intervals: "(0, 30]" refuses a duration of 0 but takes 30, and the top
  // frequency of 22050 is half the sample rate. The late start is reported at /layers because it
  // depends on the duration as well. For the trailing comma only the file name is compared, as the
  // rest of that message is not pinned down here.
  const BadClipCase cases[] = {
      {R"({"layers": [{"wave": "sine"}]})", "sounds/test.json: /duration: expected a number in (0, 30] (missing)"},
      {R"({"duration": 0, "layers": [{"wave": "sine"}]})", "sounds/test.json: /duration: expected a number in (0, 30]"},
      {R"({"duration": 1, "layers": [{"wave": "sine", "envelope": {"attack": -0.1}}]})",
       "sounds/test.json: /layers/0/envelope/attack: expected a number in [0, 10]"},
      {R"({"duration": 1, "layers": [{"wave": "organ"}]})",
       "sounds/test.json: /layers/0/wave: expected one of square, triangle, saw, sine, noise"},
      {R"({"duration": 1, "layers": [{"wave": "sine", "note": "H4"}]})",
       "sounds/test.json: /layers/0/note: expected a note such as"},
      {R"({"duration": 1, "layers": [{"wave": "sine", "note": "A4", "frequency": 440}]})",
       "sounds/test.json: /layers/0/note: expected either \"note\" or \"frequency\", not both"},
      {R"({"duration": 1, "layers": [{"wave": "sine", "frequency": 30000}]})",
       "sounds/test.json: /layers/0/frequency: expected a number in (0, 22050]"},
      {R"({"duration": 1, "layers": [{"wave": "sine", "atack": 0.1}]})",
       "sounds/test.json: /layers/0/atack: unknown key"},
      {R"({"duration": 1, "layers": []})", "sounds/test.json: /layers: expected at least one layer"},
      {R"({"duration": 1, "layers": [{"wave": "sine", "start": 1.5}]})",
       "sounds/test.json: /layers: expected layers that start before the clip ends at 1 s (layer 0 starts at 1.5 s)"},
      {R"({"duration": 1, "channels": 3, "layers": [{"wave": "sine"}]})",
       "sounds/test.json: /channels: expected an integer in [1, 2]"},
      {R"({"duration": 1, "layers": [{"wave": "sine"}],})", "sounds/test.json: "},
  };
  for (const BadClipCase& c : cases) {
    SCOPED_TRACE(c.text);
    Result<SynthClip> clip = ReadSynthClip(c.text, "sounds/test.json");
    ASSERT_FALSE(clip.ok());
    EXPECT_NE(clip.error().find(c.message), std::string::npos) << clip.error();
  }
}

TEST(Pcm, WavFilesCarryTheSamplesBehindAStandardHeader) {
  Pcm pcm;
  pcm.channels = 2;
  // Two stereo frames, with both ends of the 16-bit range. Four samples of two bytes give the 8
  // data bytes behind the 44-byte header.
  pcm.samples = {1, -2, 32767, -32768};
  const std::vector<std::uint8_t> wav = EncodeWav(pcm);
  ASSERT_EQ(wav.size(), 44u + 8u);
  // Reads four bytes, lowest first. Each is widened to 32 unsigned bits before the shift, as a
  // promoted byte shifted by 24 could overflow a signed int.
  const auto u32 = [&](size_t at) {
    return std::uint32_t{wav[at]} | std::uint32_t{wav[at + 1]} << 8 | std::uint32_t{wav[at + 2]} << 16 |
           std::uint32_t{wav[at + 3]} << 24;
  };
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  // The RIFF size leaves out its own 8-byte prefix: 52 - 8 = 44.
  EXPECT_EQ(u32(4), 44u);
  EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(wav[22], 2);           // channels
  EXPECT_EQ(u32(24), 44100u);      // sample rate
  // A frame takes 4 bytes: two channels of two bytes.
  EXPECT_EQ(u32(28), 44100u * 4);  // bytes per second
  EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
  EXPECT_EQ(u32(40), 8u);
  // -2 is 0xFFFE, so the low byte 0xFE comes first. In the same way -32768 is 0x8000 and its high
  // byte 0x80 is the last byte of the file.
  EXPECT_EQ(wav[44 + 2], 0xFE);  // -2, little-endian
  EXPECT_EQ(wav[44 + 7], 0x80);  // -32768
}

}  // namespace
