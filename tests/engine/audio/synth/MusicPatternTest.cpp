/*
 * Reads music patterns from JSON text and checks the notes, the frame counts and the rendered
 * samples. Most inputs come from Pattern, which wraps the given tracks in a fixed tempo, bar size
 * and instrument so that times can be worked out by hand. One test follows a note's release around
 * the loop point and compares it with the same pattern played once. The last goes through
 * malformed patterns and expects an error with the file name and the JSON path.
 */
#include "engine/audio/synth/MusicPattern.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/synth/SynthVoice.h"

using namespace gorvo::engine;

namespace {

// A failed read is recorded as a test failure and yields an empty pattern, so the caller goes on
// without touching a missing value.
MusicPattern Read(const std::string& text) {
  Result<MusicPattern> pattern = ReadMusicPattern(text, "sounds/music/test.json");
  EXPECT_TRUE(pattern.ok()) << pattern.error();
  return pattern.ok() ? pattern.value() : MusicPattern{};
}

// A pattern of 4-step bars at 120 bpm (0.125 s a step) with one instrument.
std::string Pattern(int bars, std::string_view tracks, std::string_view more = "") {
  // Doubled braces are fmt's escape for literal ones. The text in more lands straight after the
  // bars value, so it has to begin with a comma when it is not empty.
  return fmt::format(R"({{"tempo": 120, "beatsPerBar": 1, "stepsPerBeat": 4, "bars": {}{},
      "instruments": {{"tone": {{"wave": "sine", "frequency": 300,
                                 "envelope": {{"attack": 0.01, "decay": 0, "sustain": 1, "release": 0.3}}}}}},
      "tracks": [{}]}})",
                     bars, more, tracks);
}

// Widening first matters for -32768, whose absolute value does not fit in 16 bits.
int Abs(std::int16_t s) { return std::abs(static_cast<int>(s)); }

TEST(MusicPattern, StepsBecomeNotesChordsAndHoldsOverTheWholeLoop) {
  // Four bars of four steps make 16 steps. In a bar, "+" joins the notes of a chord, "-" holds the
  // note before it for one more step and "." is a rest.
  const MusicPattern p = Read(Pattern(4, R"({"instrument": "tone", "bars": ["C4+E4 - . x"]},
                                           {"instrument": "tone", "volume": 0.5, "bars": ["A4 - - -", "- - . ."]})"));
  ASSERT_EQ(p.tracks.size(), 2u);
  // A one-bar track repeats in every bar.
  const std::vector<MusicNote>& a = p.tracks[0].notes;
  // Two notes a bar, C4+E4 and x, over four bars.
  ASSERT_EQ(a.size(), 8u);
  EXPECT_EQ(a[0].step, 0);
  // One step for the chord itself and one for the hold.
  EXPECT_EQ(a[0].steps, 2);
  ASSERT_EQ(a[0].frequencies.size(), 2u);
  EXPECT_DOUBLE_EQ(a[0].frequencies[1], *NoteFrequency("E4"));
  EXPECT_EQ(a[1].step, 3);
  EXPECT_DOUBLE_EQ(a[1].frequencies[0], 300.0);  // "x": the instrument's own frequency
  // The x of the last bar: 3 * 4 + 3 = 15.
  EXPECT_EQ(a[7].step, 15);
  // A hold carries a note over the bar line.
  const std::vector<MusicNote>& b = p.tracks[1].notes;
  ASSERT_EQ(b.size(), 2u);
  // Four steps in the first bar and two holds in the second. The two-bar track then starts again
  // at step 8.
  EXPECT_EQ(b[0].steps, 6);
  EXPECT_EQ(b[1].step, 8);
  EXPECT_EQ(p.Frames(), 88200u);  // 16 steps of 0.125 s
}

TEST(MusicPattern, ALoopWrapsItsLastTailIntoItsStartWithoutASeam) {
  // Two bars are 8 steps, or 1 s and 44100 frames. The single note sits on the last step, so its
  // 0.3 s release can only sound after the loop point.
  const std::string track = R"({"instrument": "tone", "bars": [". . . .", ". . . A4"]})";
  const MusicPattern looped = Read(Pattern(2, track));
  const Pcm pcm = looped.Render();
  ASSERT_EQ(pcm.frames(), looped.Frames());
  // Rendering again must give identical samples.
  EXPECT_EQ(pcm.samples, looped.Render().samples);

  const size_t ch = 2;
  const size_t noteStart = static_cast<size_t>(looped.StepFrame(7));
  int quietMiddle = 0, loudest = 0, largestStep = 0;
  for (size_t i = 0; i < pcm.samples.size(); ++i) {
    const size_t frame = i / ch;
    // The wrapped release lasts at most 0.3 s, or 13230 frames, past the loop point. From frame
    // 22050 until the note starts there must be exact silence.
    if (frame > 22050 && frame < noteStart) quietMiddle = std::max(quietMiddle, Abs(pcm.samples[i]));
    loudest = std::max(loudest, Abs(pcm.samples[i]));
    if (i >= ch) largestStep = std::max(largestStep, std::abs(pcm.samples[i] - pcm.samples[i - ch]));
  }
  EXPECT_GT(loudest, 5000);
  EXPECT_EQ(quietMiddle, 0);
  // The note on the last step rings on into the first frames ...
  int start = 0;
  // 2000 interleaved samples are the first 1000 stereo frames.
  for (size_t i = 0; i < 2000; ++i) start = std::max(start, Abs(pcm.samples[i]));
  EXPECT_GT(start, 1000);
  // ... and the jump from the last frame back to the first is like any other step.
  for (size_t c = 0; c < ch; ++c)
    EXPECT_LE(std::abs(pcm.samples[c] - pcm.samples[pcm.samples.size() - ch + c]), largestStep);

  // Played once instead, the tail lengthens the pattern and the start stays silent.
  const MusicPattern once = Read(Pattern(2, track, R"(, "loop": false)"));
  // Without a loop there is no start to wrap into, so the release is added after the last step.
  EXPECT_GT(once.Frames(), looped.Frames());
  const Pcm single = once.Render();
  EXPECT_EQ(single.samples[0], 0);
  EXPECT_LT(Abs(single.samples.back()), 200);
}

struct BadPatternCase {
  const char* tracks;
  const char* more;
  // A part of the expected error, looked up with find, so a case may leave out the file name or
  // the end of the message.
  const char* message;
};

TEST(MusicPattern, BadPatternsAreRefusedWithTheFileAndThePath) {
  // Bars are counted from 0 in the path but steps from 1 in the message, so H4 in ". . H4 ." is
  // step 3 of bars/1. A hold needs a sounding note directly before it: one at the start of the
  // track is refused, and so is one after a rest, as in "C4 . - .".
  const BadPatternCase cases[] = {
      {R"({"instrument": "tone", "bars": [". . ."]})", "",
       "sounds/music/test.json: /tracks/0/bars/0: expected 4 steps (1 beats of 4), found 3"},
      {R"({"instrument": "tone", "bars": [". . . .", ". . H4 ."]})", "",
       "sounds/music/test.json: /tracks/0/bars/1: expected steps that are notes"},
      {R"({"instrument": "tone", "bars": [". . . .", ". . H4 ."]})", "", "not \"H4\" (step 3)"},
      {R"({"instrument": "tone", "bars": ["C4+ . . ."]})", "", "/tracks/0/bars/0: expected steps"},
      {R"({"instrument": "tone", "bars": ["- . . ."]})", "",
       "sounds/music/test.json: /tracks/0/bars/0: expected a note before the hold \"-\" at step 1"},
      {R"({"instrument": "tone", "bars": ["C4 . - ."]})", "", "/tracks/0/bars/0: expected a note before the hold"},
      {R"({"instrument": "tonne", "bars": [". . . ."]})", "",
       "sounds/music/test.json: /tracks/0/instrument: expected one of the instruments \"tone\", not \"tonne\""},
      {R"({"instrument": "tone", "bars": []})", "",
       "sounds/music/test.json: /tracks/0/bars: expected at least one bar"},
      {R"({"instrument": "tone", "bars": [". . . ."]})", R"(, "channels": 0)",
       "sounds/music/test.json: /channels: expected an integer in [1, 2]"},
      {R"({"instrument": "tone", "bars": [". . . ."], "mute": true})", "",
       "sounds/music/test.json: /tracks/0/mute: unknown key"},
  };
  for (const BadPatternCase& c : cases) {
    SCOPED_TRACE(c.message);
    Result<MusicPattern> p = ReadMusicPattern(Pattern(4, c.tracks, c.more), "sounds/music/test.json");
    ASSERT_FALSE(p.ok());
    EXPECT_NE(p.error().find(c.message), std::string::npos) << p.error();
  }
  // At 30 bpm a beat lasts 2 s, so 100 bars come to at least 200 s even with one beat a bar, well
  // over the limit of 120 s.
  const std::string tooLong = R"({"tempo": 30, "bars": 100, "instruments": {"tone": {"wave": "sine"}},
                                  "tracks": [{"instrument": "tone", "bars": [". . . . . . . . . . . . . . . ."]}]})";
  Result<MusicPattern> p = ReadMusicPattern(tooLong, "sounds/music/test.json");
  ASSERT_FALSE(p.ok());
  EXPECT_NE(p.error().find("/bars: expected a loop of at most 120 s at this tempo"), std::string::npos) << p.error();
  // The gate range is open at 0, so 0 itself is refused while 1 would be allowed.
  const std::string noGate = R"({"tempo": 90, "bars": 1, "instruments": {"tone": {"wave": "sine", "gate": 0}},
                                 "tracks": [{"instrument": "tone", "bars": [". . . . . . . . . . . . . . . ."]}]})";
  p = ReadMusicPattern(noGate, "sounds/music/test.json");
  ASSERT_FALSE(p.ok());
  EXPECT_NE(p.error().find("/instruments/tone/gate: expected a number in (0, 1]"), std::string::npos) << p.error();
}

}  // namespace
