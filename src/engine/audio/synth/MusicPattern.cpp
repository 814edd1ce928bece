/*
 * Reads a pattern from JSON, turns its text bars into timed notes and mixes those into samples.
 * ReadMusicPattern checks the plain fields first and only then runs ParseTrack, which relies on
 * valid counts and a filled instrument table. ParseTrack splits the bars through ParseBar and
 * ParseStep and stores the notes in the track; Frames and Render work from these notes and do not
 * look at the bar text. Positions stay in steps until StepFrame converts them, and Frames sets the
 * length for both Seconds and Render.
 */
#include "engine/audio/synth/MusicPattern.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/SynthClip.h"
#include "engine/audio/synth/VoiceRenderer.h"
#include "engine/base/Escape.h"
#include "engine/data/JsonReader.h"

namespace gorvo::engine {
namespace {

constexpr double kMaxSeconds = 120.0;
constexpr double kOwnFrequency = -1.0;  // "x": the instrument's own frequency

struct Step {
  enum class Kind { Rest, Hold, Note } kind = Kind::Rest;
  // One entry for a note, several for a chord. May hold kOwnFrequency until ParseTrack puts in the
  // instrument's frequency.
  std::vector<double> frequencies;
};

// Track 2 with the key "bars" gives /tracks/2/bars, the place an error message names.
std::string PointerTo(size_t track, std::string_view key) {
  std::string pointer = "/tracks/" + std::to_string(track);
  AppendPointerToken(pointer, key);
  return pointer;
}

// Splits a note token at each '+', so "A3+C4+E4" yields three frequencies. False for an empty
// token, a trailing '+' or a part that is neither "x" nor a known note.
bool ParseStep(std::string_view token, Step& step) {
  if (token == ".") {
    step.kind = Step::Kind::Rest;
    return true;
  }
  if (token == "-") {
    step.kind = Step::Kind::Hold;
    return true;
  }
  step.kind = Step::Kind::Note;
  step.frequencies.clear();
  while (!token.empty()) {
    const size_t plus = token.find('+');
    // With no '+' left, plus is npos and substr takes the whole remainder.
    const std::string_view part = token.substr(0, plus);
    if (part == "x") {
      step.frequencies.push_back(kOwnFrequency);
    } else if (auto f = NoteFrequency(part)) {
      step.frequencies.push_back(*f);
    } else {
      return false;
    }
    if (plus == std::string_view::npos) break;
    token.remove_prefix(plus + 1);
    if (token.empty()) return false;  // a trailing '+'
  }
  return !step.frequencies.empty();
}

// One bar's steps; false after recording why not.
bool ParseBar(const MusicPattern& p, std::string_view text, const std::string& pointer, std::vector<Step>& steps,
              JsonErrors& errors) {
  steps.clear();
  size_t at = 0;
  while (at < text.size()) {
    at = text.find_first_not_of(' ', at);
    if (at == std::string_view::npos) break;
    // The last token has no space after it; min turns that npos into the end of the text.
    const size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view token = text.substr(at, end - at);
    Step step;
    if (!ParseStep(token, step)) {
      errors.Add(pointer, fmt::format("expected steps that are notes (\"C4\", \"F#3\"), chords (\"A3+C4+E4\"), "
                                      "\"x\", \".\" or \"-\", not {} (step {})",
                                      Quoted(token), steps.size() + 1));
      return false;
    }
    steps.push_back(std::move(step));
    at = end;
  }
  // Rests must be written out: 4 beats of 4 steps need exactly 16 tokens.
  if (static_cast<int>(steps.size()) != p.StepsPerBar()) {
    errors.Add(pointer, fmt::format("expected {} steps ({} beats of {}), found {}", p.StepsPerBar(), p.beatsPerBar,
                                    p.stepsPerBeat, steps.size()));
    return false;
  }
  return true;
}

// Turns a track's bars into the notes of the whole loop, repeating them as needed.
void ParseTrack(const MusicPattern& p, size_t index, MusicTrack& track, JsonErrors& errors) {
  const auto instrument = p.instruments.find(track.instrument);
  if (instrument == p.instruments.end()) {
    std::string names;
    for (const auto& [name, unused] : p.instruments) names += (names.empty() ? "" : ", ") + Quoted(name);
    errors.Add(PointerTo(index, "instrument"),
               fmt::format("expected one of the instruments {}, not {}", names, Quoted(track.instrument)));
    return;
  }
  std::vector<std::vector<Step>> bars(track.bars.size());
  bool ok = true;
  // ParseBar stands before "&& ok", so bars after a bad one are still parsed and their errors
  // recorded too.
  for (size_t b = 0; b < track.bars.size(); ++b)
    ok = ParseBar(p, track.bars[b], PointerTo(index, "bars") + "/" + std::to_string(b), bars[b], errors) && ok;
  if (!ok) return;

  track.notes.clear();
  // Declared outside both loops, so a "-" at the start of a bar lengthens the last note of the bar
  // before.
  bool holding = false;
  for (int bar = 0; bar < p.bars; ++bar) {
    // A track with fewer bars than the pattern starts over: 2 written bars in a pattern of 5 play
    // as 0, 1, 0, 1, 0. The modulo needs at least one bar, which ReadJson has made sure of.
    const size_t source = static_cast<size_t>(bar) % bars.size();
    for (size_t s = 0; s < bars[source].size(); ++s) {
      const Step& step = bars[source][s];
      if (step.kind == Step::Kind::Rest) {
        holding = false;
      } else if (step.kind == Step::Kind::Hold) {
        // Catches a hold after a rest or at the very start, and so guarantees that notes.back()
        // below exists.
        if (!holding) {
          errors.Add(PointerTo(index, "bars") + "/" + std::to_string(source),
                     fmt::format("expected a note before the hold \"-\" at step {}", s + 1));
          return;
        }
        ++track.notes.back().steps;
      } else {
        MusicNote note;
        // Counted from the start of the pattern, from zero: step 3 of bar 2 at 16 steps a bar is
        // 35.
        note.step = static_cast<std::int64_t>(bar) * p.StepsPerBar() + static_cast<std::int64_t>(s);
        // Exact comparison works here because the marker value is only copied, never calculated
        // with.
        for (double f : step.frequencies)
          note.frequencies.push_back(f == kOwnFrequency ? instrument->second.voice.frequency : f);
        track.notes.push_back(std::move(note));
        holding = true;
      }
    }
  }
}

}  // namespace

void ReadJson(JsonReader& r, MusicInstrument& instrument) {
  ReadVoiceFields(r, instrument.voice);
  // The share of a note's written length that becomes its gate: 0.5 on a note of 2 steps gives 1
  // step.
  r.Field("gate", instrument.gate, Rule{.min = 0, .max = 1, .minExclusive = true});
}

void ReadJson(JsonReader& r, MusicTrack& track) {
  r.Required("instrument", track.instrument);
  r.Field("volume", track.volume, Between(0, 1));
  if (r.Required("bars", track.bars) && track.bars.empty()) r.ExpectedAt("bars", "at least one bar");
}

std::int64_t MusicPattern::StepFrame(std::int64_t step) const {
  // Rounds each step's own time instead of summing rounded step lengths, so the error does not
  // build up over a long pattern.
  return std::llround(static_cast<double>(step) * StepSeconds() * kSynthSampleRate);
}

std::size_t MusicPattern::Frames() const {
  std::int64_t frames = StepFrame(static_cast<std::int64_t>(bars) * StepsPerBar());
  // A loop is exactly as long as its bars, since tails wrap into its beginning. A single pass is
  // extended to the end of its latest tail.
  if (!loop) {
    for (const MusicTrack& track : tracks) {
      // Would throw for an unknown name, but ParseTrack refuses such a track before the pattern is
      // returned.
      const MusicInstrument& instrument = instruments.at(track.instrument);
      for (const MusicNote& note : track.notes) {
        const double seconds = VoiceSeconds(instrument.voice, note.steps * instrument.gate * StepSeconds());
        // Rounded up so that the last partial frame of a tail is kept.
        frames =
            std::max(frames, StepFrame(note.step) + static_cast<std::int64_t>(std::ceil(seconds * kSynthSampleRate)));
      }
    }
  }
  return static_cast<std::size_t>(frames);
}

double MusicPattern::Seconds() const { return static_cast<double>(Frames()) / kSynthSampleRate; }

Pcm MusicPattern::Render() const {
  MixBuffer mix(Frames(), channels, loop);
  for (const MusicTrack& track : tracks) {
    const MusicInstrument& instrument = instruments.at(track.instrument);
    for (const MusicNote& note : track.notes) {
      // Must match the gate used in Frames(), or the buffer would no longer fit the tails of a
      // single pass.
      const double gate = note.steps * instrument.gate * StepSeconds();
      // The notes of a chord are mixed as separate voices from the same start frame, each at the
      // track's volume.
      for (double f : note.frequencies) RenderNote(instrument.voice, f, gate, track.volume, StepFrame(note.step), mix);
    }
  }
  // A loop is seamless by wrapping; a one-pass pattern ends on its last tail.
  return mix.ToPcm(volume, !loop);
}

Result<MusicPattern> ReadMusicPattern(std::string_view text, std::string_view source) {
  Result<MusicPattern> read = ReadJsonDocument<MusicPattern>(
      text, source,
      [](JsonReader& r, MusicPattern& p) {
        r.Required("tempo", p.tempo, Between(30, 300));
        r.Field("beatsPerBar", p.beatsPerBar, Between(1, 12));
        r.Field("stepsPerBeat", p.stepsPerBeat, Between(1, 8));
        r.Required("bars", p.bars, Between(1, 256));
        r.Field("volume", p.volume, Between(0, 1));
        r.Field("channels", p.channels, Between(1, 2));
        r.Field("loop", p.loop);
        if (r.Required("instruments", p.instruments) && p.instruments.empty())
          r.ExpectedAt("instruments", "at least one instrument");
        if (r.Required("tracks", p.tracks) && p.tracks.empty()) r.ExpectedAt("tracks", "at least one track");
        // Runs only when the fields were accepted, since the length is worked out from them. The
        // limit covers the bars alone; the tails that Frames() adds to a single pass do not count.
        if (r.ok() && p.StepFrame(static_cast<std::int64_t>(p.bars) * p.StepsPerBar()) > kMaxSeconds * kSynthSampleRate)
          r.ExpectedAt("bars", fmt::format("a loop of at most {} s at this tempo", kMaxSeconds));
      },
      SoundFileOptions());
  if (!read) return read;
  JsonErrors errors(std::string(source), UnknownKeys::Refuse);
  MusicPattern& pattern = read.value();
  // A bad track does not stop the next, so errors from several tracks are reported together.
  for (size_t i = 0; i < pattern.tracks.size(); ++i) ParseTrack(pattern, i, pattern.tracks[i], errors);
  if (!errors.empty()) return Failure{errors.Joined()};
  return read;
}

}  // namespace gorvo::engine
