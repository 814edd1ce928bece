#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/Enum.h"

namespace gorvo::engine {

class JsonReader;

enum class Waveform : std::uint8_t { Square, Triangle, Saw, Sine, Noise };

template <>
struct EnumInfo<Waveform> {
  static constexpr std::array<EnumMember<Waveform>, 5> members{{{Waveform::Square, "square"},
                                                                {Waveform::Triangle, "triangle"},
                                                                {Waveform::Saw, "saw"},
                                                                {Waveform::Sine, "sine"},
                                                                {Waveform::Noise, "noise"}}};
};

// Linear segments, seconds. Attack and release shorter than kMinRampSeconds are stretched to it
// when rendered, so no note starts or stops on a step.
struct Envelope {
  double attack = 0.005;
  double decay = 0.05;
  double sustain = 0.7;  // level held after the decay, 0..1
  double release = 0.05;
};

struct Vibrato {
  double rate = 0.0;   // Hz
  double depth = 0.0;  // semitones either side
};

// One oscillator through an envelope and a low-pass: a layer of a clip or an instrument of a
// music pattern (which then takes its pitch from the notes).
struct SynthVoice {
  Waveform wave = Waveform::Square;
  double frequency = 440.0;  // Hz; noise: how often a new random level is drawn
  double duty = 0.5;         // square: fraction of the period spent high
  double sweep = 0.0;        // semitones the pitch glides by over sweepTime
  double sweepTime = 0.0;    // seconds; 0 = over the whole note
  Vibrato vibrato;
  Envelope envelope;
  double lowpass = 0.0;    // two-pole cutoff in Hz; 0 = open
  double volume = 1.0;     // 0..1
  double pan = 0.0;        // -1 left .. 1 right; ignored in mono
  std::uint32_t seed = 1;  // noise sequence; the same seed gives the same noise
};

// Reads the voice's keys from an object that may hold others (a layer's timing, an
// instrument's gate). "note" ("A4", "C#5", "Bb2") may stand in for "frequency".
void ReadVoiceFields(JsonReader& r, SynthVoice& voice);

// Equal temperament with A4 = 440 Hz: a letter A-G, an optional '#' or 'b', an octave 0-8.
std::optional<double> NoteFrequency(std::string_view name);

}  // namespace gorvo::engine
