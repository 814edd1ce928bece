#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/synth/Pcm.h"
#include "engine/audio/synth/SynthVoice.h"
#include "engine/data/Result.h"

namespace gorvo::engine {

// A voice played by notes; the notes give the pitch ("x" plays the voice's own frequency).
struct MusicInstrument {
  SynthVoice voice;
  double gate = 0.9;  // fraction of a note's steps the key is held, (0, 1]
};

// One note (or chord) of a track, in steps from the start of the loop.
struct MusicNote {
  std::int64_t step = 0;
  int steps = 1;  // its own step plus the holds ("-") after it
  std::vector<double> frequencies;
};

// A line of a pattern. `bars` are texts of one token per step, separated by spaces: a note
// ("C4", "F#3"), a chord ("A3+C4+E4"), "x", "." (rest) or "-" (hold the previous note). A track
// with fewer bars than the pattern repeats them.
struct MusicTrack {
  std::string instrument;
  double volume = 1.0;
  std::vector<std::string> bars;
  std::vector<MusicNote> notes;  // the whole loop, parsed from bars when read
};

// A music loop (sounds/music/<name>.json). Looping patterns wrap the tails of their last notes
// into the first bar, so the rendered loop repeats without a seam.
struct MusicPattern {
  double tempo = 120.0;  // beats per minute
  int beatsPerBar = 4;
  int stepsPerBeat = 4;
  int bars = 1;
  double volume = 1.0;
  int channels = 2;
  bool loop = true;
  std::map<std::string, MusicInstrument> instruments;
  std::vector<MusicTrack> tracks;

  int StepsPerBar() const { return beatsPerBar * stepsPerBeat; }
  double StepSeconds() const { return 60.0 / tempo / stepsPerBeat; }
  std::int64_t StepFrame(std::int64_t step) const;  // where a step starts, in samples
  // The loop's length in samples: every bar, plus the longest tail when it does not loop.
  std::size_t Frames() const;
  double Seconds() const;
  Pcm Render() const;
};

// Strict reading, as ReadSynthClip; a bad note names its bar ("/tracks/1/bars/3: expected ...").
Result<MusicPattern> ReadMusicPattern(std::string_view text, std::string_view source);

}  // namespace gorvo::engine
