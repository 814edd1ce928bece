#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/StaticInstance.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/time/TimerScheduler.h"

namespace gorvo::engine {
class AudioClipRegistry;
class AudioSource;
class Camera;
}  // namespace gorvo::engine

namespace gorvo {

struct DataPlayer;
struct SoundTable;
class AudioSourcePoolingObj;

// The scene's sound service: music on two sources that cross-fade in half a second, battle
// tracks one after another at random, and effects on pooled sources, each clip starting at most
// once per three-frame window and with at most maxSfxPerSound + 1 live copies.
//
// Settings: MusicOn/SoundOn read the profile given to SetProfile (the player's, for the life of
// the process); without one both read true, a new profile's defaults.
class SoundManager : public StaticInstance<SoundManager> {
 public:
  static constexpr float kMusicFadeSeconds = 0.5f;
  static constexpr int kSoundWindowFrames = 3;

  // Made in Awake as children of the manager when the scene gives none.
  engine::Ref<engine::AudioSource> music_1;
  engine::Ref<engine::AudioSource> music_2;
  const engine::AudioClip* musicHome = nullptr;
  std::vector<const engine::AudioClip*> musicBattle;
  // The effect source template (AudioSourceTemplate, with the object pools), spawned through
  // the scene's pools (ObjectPooler) for every effect; without one, or without pools, effects
  // do not play.
  engine::Prefab audioPrefabs;
  engine::TimerGroup disposables;
  // Effects are placed at and parented to this camera; without one, under the manager.
  engine::Ref<engine::Camera> mainCamera;

  float ValueFXSound = 1.0f;  // 0 or less silences every effect
  float ValueBGMusic = 1.0f;
  int maxSfxPerSound = 20;
  std::map<std::string, int> playingSoundDic;  // live copies by clip key

  // The shared effects other screens and units ask for by slot; null plays nothing.
  const engine::AudioClip* buttonSfx = nullptr;
  const engine::AudioClip* openChestSfx = nullptr;
  const engine::AudioClip* revicedItemSfx = nullptr;
  const engine::AudioClip* revicedSkillSfx = nullptr;
  const engine::AudioClip* upgradeSfx = nullptr;
  const engine::AudioClip* revicedCoinSfx = nullptr;
  const engine::AudioClip* coinMultiSfx = nullptr;
  const engine::AudioClip* revicedExpSfx = nullptr;
  const engine::AudioClip* reviveSfx = nullptr;
  const engine::AudioClip* dieSfx = nullptr;
  const engine::AudioClip* winSfx = nullptr;
  const engine::AudioClip* loseSfx = nullptr;
  const engine::AudioClip* warningSfx = nullptr;
  const engine::AudioClip* fuseSfx = nullptr;
  const engine::AudioClip* lightningStrikeSfx = nullptr;
  const engine::AudioClip* lightningZapSfx = nullptr;

  std::vector<std::string> lstPlayingSound;  // keys started in the current window
  bool cachedExpFrame = false;               // cleared at the end of every frame

  struct ClipSlot {
    std::string_view name;  // the field's name, also its key in data/sounds.json
    const engine::AudioClip* SoundManager::*field;
  };
  static constexpr std::size_t kClipSlotCount = 16;
  static const std::array<ClipSlot, kClipSlotCount>& ClipSlots();

  // Decimal text of the clip's hash: a stable function of its name, so counts and windows never
  // depend on where the clip sits in memory. At most 10 digits, so it never allocates.
  static std::string ClipKey(const engine::AudioClip& clip);

  void SetProfile(const DataPlayer* profile) { profile_ = profile; }
  bool MusicOn() const;
  bool SoundOn() const;

  // Fills the music and slot fields from a table checked against `clips` (LoadSoundTable).
  void SetClips(const SoundTable& table, const engine::AudioClipRegistry& clips);

  void Init();
  void PlayMusic(const engine::AudioClip* clip, bool isLoop);
  void PlayMusicHome();
  // Plays a random battle track and, when its length has passed, the next one. Going home
  // (PlayMusicHome) ends the chain.
  void PlayMusicBattle();
  void OnToggleMusic();

  // The one entry for every effect. Returns the source it plays on, or null when the request
  // is dropped; a looping effect plays until its owner calls Despawn.
  AudioSourcePoolingObj* PlaySoundFx(const engine::AudioClip* clip, bool loop);
  void SetAudio(AudioSourcePoolingObj* source, const engine::AudioClip* clip, bool loop, bool canDespawn);
  void Despawn(AudioSourcePoolingObj* source);
  void PlayRevicedExpSound();

  // Kept for callers that expect them; music follows the settings and the scene instead.
  void PauseMusic() {}
  void UnPauseMusic() {}
  void GetSoundFxCash() {}

  // Called by an effect source when it goes back to its pool: one live copy fewer.
  void OnSourceReturned(const AudioSourcePoolingObj& source);

 protected:
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  AudioSourcePoolingObj* SpawnAudioSource();
  void KillMusicFades();
  // Fades `from` out (then stops it and clears its clip) and `to` in.
  void CrossFade(engine::AudioSource& from, engine::AudioSource& to, const engine::AudioClip& clip, bool isLoop);

  const DataPlayer* profile_ = nullptr;
  engine::TimerId windowTimer_;
  engine::TimerId battleTrackTimer_;
  // Its own stream: which track plays must not shift the gameplay draws of the scene's source.
  engine::Random musicRandom_{0x6D757369u};
};

// A one-shot effect through the scene's sound service, when there are both.
void PlayClip(const engine::AudioClip* clip);

}  // namespace gorvo
