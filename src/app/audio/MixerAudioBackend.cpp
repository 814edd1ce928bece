/*
 * Plays clips as voices on SDL_mixer channels. Open prepares the device and all chunks up front,
 * and when it fails CreateMixerBackend falls back on the silent backend. Start takes an idle
 * channel and stamps it with a fresh id; Stop, Apply and IsPlaying look that id up through
 * ChannelOf, so an old id cannot touch the voice that later took its channel. Two flags record how
 * far Open got, for the destructor.
 */
#include "app/audio/MixerAudioBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/synth/ClipBank.h"
#include "engine/base/Log.h"

namespace gorvo::app {

using engine::Log;
using engine::VoiceId;
using engine::VoiceSettings;

namespace {

constexpr int kDeviceChunkFrames = 1024;  // about 23 ms of latency at 44.1 kHz

// The WAV bytes need to live only through the load, since the chunk gets its own samples. The 1
// makes SDL_mixer close the stream, even on failure. The caller owns the returned chunk.
Mix_Chunk* ChunkFrom(const engine::Pcm& pcm) {
  const std::vector<std::uint8_t> wav = engine::EncodeWav(pcm);
  // Loading through WAV lets SDL_mixer convert to whatever format the device opened with.
  SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  return rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(const engine::ClipBank& bank) {
  // Built first, so that each early return destroys it and undoes just the steps that succeeded.
  std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("audio: no audio driver ({})", SDL_GetError());
    return nullptr;
  }
  backend->subsystemStarted_ = true;
  if (Mix_OpenAudio(engine::kSynthSampleRate, AUDIO_S16SYS, 2, kDeviceChunkFrames) != 0) {
    Log::Warning("audio: cannot open a sound device ({})", Mix_GetError());
    return nullptr;
  }
  backend->deviceOpen_ = true;
  // Sized by the count SDL_mixer reports, so that each index here is a valid channel number.
  backend->channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kChannels)));

  backend->chunks_.reserve(bank.entries().size());
  for (const engine::ClipBank::Entry& entry : bank.entries()) {
    Mix_Chunk* chunk = ChunkFrom(bank.Render(entry));
    // One failure gives up the whole backend: skipping a clip would shift the later chunks away
    // from their sample ids.
    if (!chunk) {
      Log::Warning("audio: cannot convert '{}' for the device ({})", entry.name, Mix_GetError());
      return nullptr;
    }
    backend->chunks_.push_back(chunk);
  }
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  Log::Info("audio: {} driver, {} Hz, {} channel(s), {} clips on {} voices", SDL_GetCurrentAudioDriver(), frequency,
            channels, backend->chunks_.size(), backend->channels_.size());
  return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
  // Channels stop before the chunks they read are freed, and the chunks go while the mixer is
  // still open.
  if (deviceOpen_) Mix_HaltChannel(-1);
  for (Mix_Chunk* chunk : chunks_) Mix_FreeChunk(chunk);
  if (deviceOpen_) Mix_CloseAudio();
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudioBackend::MixerVolume(const VoiceSettings& settings) {
  if (settings.mute) return 0;
  // std::clamp lets NaN through and rounding it gives no usable number, so NaN becomes silence. A
  // volume of 0.5 gives 64 of 128.
  const float v = std::isnan(settings.volume) ? 0.0f : std::clamp(settings.volume, 0.0f, 1.0f);
  return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

// A finished voice keeps its entry until the channel is reused, so a matching id counts only while
// the channel still plays.
int MixerAudioBackend::ChannelOf(VoiceId voice) const {
  if (voice.IsNull()) return -1;
  for (size_t ch = 0; ch < channels_.size(); ++ch)
    if (channels_[ch].voice == voice) return Mix_Playing(static_cast<int>(ch)) ? static_cast<int>(ch) : -1;
  return -1;
}

VoiceId MixerAudioBackend::Start(const engine::AudioClip& clip, const VoiceSettings& settings) {
  // Sample ids count from 1; 0 has to be turned away before the - 1 below, which would wrap it to
  // a huge index.
  if (clip.sampleId == 0 || clip.sampleId > chunks_.size()) return {};
  int free = -1;
  for (size_t ch = 0; ch < channels_.size() && free < 0; ++ch)
    if (!Mix_Playing(static_cast<int>(ch))) free = static_cast<int>(ch);
  if (free < 0) {
    Log::Debug("audio: every voice is busy; '{}' does not sound", clip.name);
    return {};
  }
  // Volume first, so the first buffer already plays at it.
  Mix_Volume(free, MixerVolume(settings));
  if (Mix_PlayChannel(free, chunks_[clip.sampleId - 1], settings.loop ? -1 : 0) < 0) return {};
  const VoiceId id{nextId_++};
  channels_[static_cast<size_t>(free)] = {id, SDL_GetTicks64(), clip.length, settings.loop, settings.loop};
  return id;
}

void MixerAudioBackend::Stop(VoiceId voice) {
  const int ch = ChannelOf(voice);
  if (ch >= 0) Mix_HaltChannel(ch);
}

void MixerAudioBackend::Apply(VoiceId voice, const VoiceSettings& settings) {
  const int ch = ChannelOf(voice);
  if (ch < 0) return;
  Mix_Volume(ch, MixerVolume(settings));
  Channel& c = channels_[static_cast<size_t>(ch)];
  if (c.loop == settings.loop || !c.startedLooping) return;
  c.loop = settings.loop;
  if (c.loop) {
    // Lifts the expiry set when looping was turned off; the endless loops are still running
    // underneath.
    Mix_ExpireChannel(ch, -1);
    return;
  }
  // End where the current pass ends.
  const double elapsed = static_cast<double>(SDL_GetTicks64() - c.startTicks) / 1000.0;
  // A 2 s clip that started 5 s ago is 1 s into its third pass: 2 - fmod(5, 2) leaves 1 s, so the
  // channel expires in 1000 ms.
  const double left = c.length > 0.0 ? c.length - std::fmod(elapsed, c.length) : 0.0;
  Mix_ExpireChannel(ch, static_cast<int>(std::ceil(left * 1000.0)));
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const { return ChannelOf(voice) >= 0; }

std::unique_ptr<engine::IAudioBackend> CreateMixerBackend(const engine::ClipBank& bank) {
  if (std::unique_ptr<MixerAudioBackend> mixer = MixerAudioBackend::Open(bank)) return mixer;
  Log::Info("audio: running silent");
  return std::make_unique<engine::SilentAudioBackend>();
}

}  // namespace gorvo::app
