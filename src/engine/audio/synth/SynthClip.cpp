/*
 * Turns a JSON description of layered voices into a clip and renders it. ReadSynthClip checks the
 * ranges that Render relies on. Render sizes a non-wrapping mix from Frames, lets RenderNote add
 * each layer at its own start frame, then applies the clip's volume and the end fades in one
 * conversion.
 */
#include "engine/audio/synth/SynthClip.h"

#include <cmath>

#include "engine/audio/synth/VoiceRenderer.h"
#include "engine/data/JsonReader.h"
#include "engine/data/TableLoader.h"

namespace gorvo::engine {

JsonReadOptions SoundFileOptions() { return JsonReadOptions{{kTableMaxBytes, 16}, UnknownKeys::Refuse}; }

void ReadJson(JsonReader& r, ClipLayer& layer) {
  ReadVoiceFields(r, layer.voice);
  r.Field("start", layer.start, Between(0, SynthClip::kMaxDuration));
  // An absent or refused length leaves the optional unset, which is how Render knows to derive the
  // gate itself.
  if (r.Has("length")) {
    double length = 0.0;
    if (r.Field("length", length, Between(0, SynthClip::kMaxDuration))) layer.length = length;
  }
}

std::size_t SynthClip::Frames() const { return static_cast<std::size_t>(std::lround(duration * kSynthSampleRate)); }

double SynthClip::Seconds() const { return static_cast<double>(Frames()) / kSynthSampleRate; }

Pcm SynthClip::Render() const {
  MixBuffer mix(Frames(), channels, false);
  for (const ClipLayer& layer : layers) {
    const double release = std::max(layer.voice.envelope.release, kMinRampSeconds);
    // A 1 s clip whose layer starts at 0.2 s with a 0.05 s release gets a 0.75 s gate. The result
    // is negative when the release does not fit; RenderNote then takes the gate as 0.
    const double gate = layer.length ? *layer.length : Seconds() - layer.start - release;
    const auto start = static_cast<std::int64_t>(std::lround(layer.start * kSynthSampleRate));
    RenderNote(layer.voice, layer.voice.frequency, gate, 1.0, start, mix);
  }
  return mix.ToPcm(volume, true);
}

Result<SynthClip> ReadSynthClip(std::string_view text, std::string_view source) {
  return ReadJsonDocument<SynthClip>(
      text, source,
      [](JsonReader& r, SynthClip& clip) {
        r.Required("duration", clip.duration, Rule{.min = 0, .max = SynthClip::kMaxDuration, .minExclusive = true});
        r.Field("volume", clip.volume, Between(0, 1));
        r.Field("channels", clip.channels, Between(1, 2));
        if (!r.Required("layers", clip.layers)) return;
        if (clip.layers.empty()) r.ExpectedAt("layers", "at least one layer");
        // A start equal to the duration is refused too, since such a layer would have no frame to
        // sound in.
        for (size_t i = 0; i < clip.layers.size(); ++i)
          if (clip.layers[i].start >= clip.duration)
            r.ExpectedAt("layers",
                         fmt::format("layers that start before the clip ends at {} s (layer {} starts at {} s)",
                                     clip.duration, i, clip.layers[i].start));
      },
      SoundFileOptions());
}

}  // namespace gorvo::engine
