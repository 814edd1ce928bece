/*
 * Synthesises single notes and sums them into a shared mix. For each sample RenderNote works out
 * the pitch, shapes the waveform from the running phase, then applies the low-pass, the envelope
 * and the side gains before MixBuffer::Add. Oscillator, filter and noise state live inside one
 * call, so notes do not disturb each other. The mix may exceed full scale while it is being built;
 * ToPcm scales it first and clamps afterwards.
 */
#include "engine/audio/synth/VoiceRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gorvo::engine {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Removes most of the aliasing of a jump at phase 0 (band-limited step, two-sample polynomial).
double PolyBlep(double t, double dt) {
  // Just after the wrap the correction climbs from -1 to 0; just before it, the second branch
  // climbs from 0 to 1. With dt = 0.1, t = 0.05 gives 0.5 + 0.5 - 0.25 - 1 = -0.25. A dt of 0
  // enters neither branch, so nothing divides by zero.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Deterministic on every platform, unlike the standard library's engines' distributions.
class NoiseSource {
 public:
  // A state of 0 would stay 0 through every shift and xor, so seed 0 is swapped for a nonzero
  // constant.
  explicit NoiseSource(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Maps the 32-bit state onto -1..1; the largest state gives exactly 1.
    return static_cast<double>(state_) / 2147483647.5 - 1.0;
  }

 private:
  std::uint32_t state_;
};

struct EnvelopeShape {
  double attack, decay, sustain, release, gate;
  double gateLevel;  // where the release starts from

  // gateLevel must stay the last member: members initialise in declaration order, and Held reads
  // the attack, decay and sustain. A key let go early releases from the level reached: a 0.01 s
  // attack with a 0.005 s gate starts the release at 0.5, not at the sustain level.
  EnvelopeShape(const Envelope& e, double gateSeconds)
      : attack(std::max(e.attack, kMinRampSeconds)),
        decay(e.decay),
        sustain(e.sustain),
        release(std::max(e.release, kMinRampSeconds)),
        gate(std::max(gateSeconds, 0.0)),
        gateLevel(Held(gate)) {}

  double Held(double t) const {
    if (t < attack) return t / attack;
    t -= attack;
    // A decay of 0 fails this test, so the division is never by zero.
    if (t < decay) return 1.0 - (1.0 - sustain) * (t / decay);
    return sustain;
  }

  double At(double t) const {
    if (t < gate) return Held(t);
    return std::max(0.0, gateLevel * (1.0 - (t - gate) / release));
  }
};

// Two cascaded one-pole sections: 12 dB per octave, cheap and stable at any cutoff.
class LowPass {
 public:
  explicit LowPass(double cutoff)
      : a_(cutoff > 0.0 ? 1.0 - std::exp(-kTwoPi * cutoff / kSynthSampleRate) : 1.0), open_(cutoff <= 0.0) {}
  double Process(double x) {
    if (open_) return x;
    s1_ += a_ * (x - s1_);
    s2_ += a_ * (s1_ - s2_);
    return s2_;
  }

 private:
  double a_;
  double s1_ = 0.0;
  double s2_ = 0.0;
  bool open_;
};

}  // namespace

double VoiceSeconds(const SynthVoice& voice, double gateSeconds) {
  // Uses the same release floor as EnvelopeShape; a shorter time here would cut the note before
  // its envelope reaches zero.
  return std::max(gateSeconds, 0.0) + std::max(voice.envelope.release, kMinRampSeconds);
}

MixBuffer::MixBuffer(std::size_t frames, int channels, bool wrap)
    : mix_(frames * static_cast<std::size_t>(channels), 0.0f), frames_(frames), channels_(channels), wrap_(wrap) {}

void MixBuffer::Add(std::int64_t frame, float left, float right) {
  if (frames_ == 0) return;
  const auto n = static_cast<std::int64_t>(frames_);
  if (wrap_) {
    // The remainder keeps the sign of the frame, so negatives need the extra step: with n = 100,
    // frame -1 becomes 99.
    frame %= n;
    if (frame < 0) frame += n;
  } else if (frame < 0 || frame >= n) {
    return;
  }
  const auto at = static_cast<std::size_t>(frame) * static_cast<std::size_t>(channels_);
  if (channels_ == 1) {
    mix_[at] += left;
  } else {
    mix_[at] += left;
    mix_[at + 1] += right;
  }
}

Pcm MixBuffer::ToPcm(double gain, bool fadeEnds) const {
  Pcm pcm;
  pcm.channels = channels_;
  pcm.samples.resize(mix_.size());
  // 0.002 * 44100 truncates to 88 frames.
  const auto ramp = static_cast<std::size_t>(kMinRampSeconds * kSynthSampleRate);
  for (std::size_t f = 0; f < frames_; ++f) {
    double g = gain;
    if (fadeEnds && ramp > 0) {
      const std::size_t fromEnd = frames_ - 1 - f;
      // The first and last frames get a gain of exactly 0. In a clip shorter than two ramps both
      // factors apply to the frames where they overlap.
      if (f < ramp) g *= static_cast<double>(f) / ramp;
      if (fromEnd < ramp) g *= static_cast<double>(fromEnd) / ramp;
    }
    for (int c = 0; c < channels_; ++c) {
      const std::size_t i = f * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(c);
      const double v = std::clamp(static_cast<double>(mix_[i]) * g, -1.0, 1.0);
      pcm.samples[i] = static_cast<std::int16_t>(std::lround(v * 32767.0));
    }
  }
  return pcm;
}

void RenderNote(const SynthVoice& voice, double frequency, double gateSeconds, double gain, std::int64_t startFrame,
                MixBuffer& out) {
  const EnvelopeShape env(voice.envelope, gateSeconds);
  const double seconds = VoiceSeconds(voice, gateSeconds);
  const auto count = static_cast<std::int64_t>(std::ceil(seconds * kSynthSampleRate));
  // The whole note includes its release, so this fallback is at least kMinRampSeconds and can be
  // divided by.
  const double sweepTime = voice.sweepTime > 0.0 ? voice.sweepTime : seconds;
  const bool steady = voice.sweep == 0.0 && (voice.vibrato.depth == 0.0 || voice.vibrato.rate == 0.0);
  const double amplitude = voice.volume * gain;
  // Linear balance: the centre keeps both sides at full level.
  const double left = out.channels() == 1 ? amplitude : amplitude * std::min(1.0, 1.0 - voice.pan);
  // A pan of 0.5 gives left 0.5 and right 1.0 times the amplitude.
  const double right = out.channels() == 1 ? 0.0 : amplitude * std::min(1.0, 1.0 + voice.pan);

  NoiseSource noise(voice.seed);
  LowPass filter(voice.lowpass);
  double phase = 0.0;
  double noiseLevel = noise.Next();
  for (std::int64_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSynthSampleRate;
    double f = frequency;
    if (!steady) {
      // Pitch offsets add up in semitones before one conversion to a ratio: halfway through a
      // 12-semitone sweep the frequency is multiplied by 2^0.5, about 1.414.
      double semitones = voice.sweep * std::min(t / sweepTime, 1.0);
      semitones += voice.vibrato.depth * std::sin(kTwoPi * voice.vibrato.rate * t);
      f *= std::exp2(semitones / 12.0);
    }
    // The cap at 1 lets the single subtraction after the switch bring the phase back below 1.
    const double dt = std::min(f / kSynthSampleRate, 1.0);
    double x = 0.0;
    switch (voice.wave) {
      // The rising edge at phase 0 adds its correction; the falling edge at phase = duty subtracts
      // one, with the phase shifted so that edge sits at 0.
      case Waveform::Square: {
        // Less the mean (2 duty - 1), so narrow pulses carry no offset that would thump at the ends.
        x = (phase < voice.duty ? 1.0 : -1.0) + PolyBlep(phase, dt) -
            PolyBlep(std::fmod(phase + 1.0 - voice.duty, 1.0), dt) - (2.0 * voice.duty - 1.0);
        break;
      }
      case Waveform::Triangle:
        // Shifted a quarter period so the wave starts at 0 on its way up.
        x = 1.0 - 4.0 * std::abs(std::fmod(phase + 0.25, 1.0) - 0.5);
        break;
      case Waveform::Saw:
        // The correction is subtracted because the saw jumps down, from 1 to -1, at the wrap.
        x = 2.0 * phase - 1.0 - PolyBlep(phase, dt);
        break;
      case Waveform::Sine:
        x = std::sin(kTwoPi * phase);
        break;
      case Waveform::Noise:
        x = noiseLevel;
        break;
    }
    phase += dt;
    if (phase >= 1.0) {
      phase -= 1.0;
      noiseLevel = noise.Next();
    }
    // The envelope comes after the filter so that it also fades the filter's ringing, and the note
    // still ends at silence.
    const double y = filter.Process(x) * env.At(t);
    out.Add(startFrame + i, static_cast<float>(y * left), static_cast<float>(y * right));
  }
}

}  // namespace gorvo::engine
