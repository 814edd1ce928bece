/*
 * Fills a voice from JSON, with a range for each numeric setting except the seed, and converts
 * note names to frequencies. The ReadJson overloads bound the nested envelope and vibrato, while
 * ReadVoiceFields handles the voice's own keys.
 */
#include "engine/audio/synth/SynthVoice.h"

#include <cmath>
#include <string>

#include "engine/audio/synth/Pcm.h"
#include "engine/base/Escape.h"
#include "engine/data/JsonReader.h"

namespace gorvo::engine {

void ReadJson(JsonReader& r, Envelope& e) {
  r.Field("attack", e.attack, Between(0, 10));
  r.Field("decay", e.decay, Between(0, 10));
  r.Field("sustain", e.sustain, Between(0, 1));
  r.Field("release", e.release, Between(0, 10));
}

void ReadJson(JsonReader& r, Vibrato& v) {
  r.Field("rate", v.rate, Between(0, 50));
  r.Field("depth", v.depth, Between(0, 24));
}

void ReadVoiceFields(JsonReader& r, SynthVoice& voice) {
  // The wave has to be read first, because the highest frequency accepted below depends on it.
  r.Required("wave", voice.wave);
  // Noise draws at most one new level per sample; tones stay below the Nyquist limit.
  const double maxFrequency = voice.wave == Waveform::Noise ? kSynthSampleRate : kSynthSampleRate / 2.0;
  // When both keys are present neither is read, so the voice keeps the frequency it had.
  if (r.Has("note") && r.Has("frequency")) {
    r.ExpectedAt("note", "either \"note\" or \"frequency\", not both");
  } else if (r.Has("note")) {
    std::string note;
    if (r.Field("note", note)) {
      if (auto f = NoteFrequency(note))
        voice.frequency = *f;
      else
        r.ExpectedAt("note", fmt::format("a note such as \"A4\", \"C#5\" or \"Bb2\", not {}", Quoted(note)));
    }
  } else {
    r.Field("frequency", voice.frequency, Rule{.min = 0, .max = maxFrequency, .minExclusive = true});
  }
  r.Field("duty", voice.duty, Between(0.05, 0.95));
  r.Field("sweep", voice.sweep, Between(-96, 96));
  r.Field("sweepTime", voice.sweepTime, Between(0, 60));
  r.Field("vibrato", voice.vibrato);
  r.Field("envelope", voice.envelope);
  r.Field("lowpass", voice.lowpass, Between(0, kSynthSampleRate / 2.0));
  r.Field("volume", voice.volume, Between(0, 1));
  r.Field("pan", voice.pan, Between(-1, 1));
  r.Field("seed", voice.seed);
}

std::optional<double> NoteFrequency(std::string_view name) {
  // Semitones above C of each letter A..G.
  static constexpr int kLetter[] = {9, 11, 0, 2, 4, 5, 7};
  if (name.size() < 2 || name.size() > 3 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int semitone = kLetter[name[0] - 'A'];
  size_t at = 1;
  if (name[at] == '#' || name[at] == 'b') {
    // The semitone may leave 0..11, which the sum below absorbs: Cb4 gives 12 * 5 - 1 = 59, the
    // same as B3.
    semitone += name[at] == '#' ? 1 : -1;
    ++at;
  }
  // The octave must be the last character. The length test comes first, so "C#" is refused before
  // name[2] is read.
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return std::nullopt;
  // Octave 4 starts at 60, so A4 is 60 + 9 = 69 and yields exactly 440 Hz; C4 is 60, about 261.63
  // Hz.
  const int midi = 12 * (name[at] - '0' + 1) + semitone;
  return 440.0 * std::exp2((midi - 69) / 12.0);
}

}  // namespace gorvo::engine
