#pragma once

#include <array>
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/scene/Component.h"

namespace gorvo::engine {

// Plays clips on the current audio backend. The source keeps its own timeline on its scene's
// unscaled clock, so isPlaying and time read the same headless as with a sound device, and
// keep running while the game is paused. Disabling or destroying the object stops everything.
class AudioSource final : public Component {
 public:
  // One-shots beyond this many at once replace the one that has played longest.
  static constexpr int kMaxOneShots = 8;

  const AudioClip* clip() const { return main_.clip; }
  // A different clip stops the playing one (one-shots go on). Clips outlive every source.
  void SetClip(const AudioClip* clip);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  bool mute() const { return mute_; }
  void SetMute(bool mute);

  // Restarts clip() from its beginning. Needs a clip and an active, enabled source.
  void Play();
  // Plays `clip` once over whatever plays, at volume() x volumeScale, leaving clip() alone.
  void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f);
  void Stop();  // the clip and every one-shot

  // True while clip() or any one-shot still plays.
  bool isPlaying() const;
  // Seconds into clip(); 0 when it is not playing.
  double time() const { return main_.active ? main_.time : 0.0; }

 protected:
  void Update() override;
  void OnDisable() override { Stop(); }

 private:
  struct Playback {
    const AudioClip* clip = nullptr;
    VoiceId voice;
    double time = 0.0;            // seconds into the clip
    std::int64_t startFrame = 0;  // the frame Play ran in adds no time, whatever the update order
    float volumeScale = 1.0f;
    bool active = false;
  };

  void Begin(Playback& p, const AudioClip* clip, float volumeScale, bool loop);
  void End(Playback& p);
  // Returns false once a non-looping playback has run its clip's length.
  static bool Advance(Playback& p, double dt, bool loop, std::int64_t frame);
  VoiceSettings SettingsFor(const Playback& p, bool loop) const;
  void ApplySettings();
  bool CanPlay(const char* what) const;

  Playback main_;
  std::array<Playback, kMaxOneShots> oneShots_{};
  float volume_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
};

}  // namespace gorvo::engine
