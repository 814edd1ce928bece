/*
 * Plays music on two sources that take turns, one fading out while the other fades in, and plays
 * effects on pooled sources. An effect request enters PlaySoundFx, which drops repeats within a
 * short window and limits live copies per clip, then passes through SpawnAudioSource and SetAudio;
 * OnSourceReturned lowers the count again. Awake must come before Init because it binds the timer
 * group, and SetClips before Init for the home music to start. Timers and fades run on real time,
 * so they go on while the game is paused.
 */
#include "presentation/SoundManager.h"

#include <algorithm>

#include "combat/pooling/ObjectPooler.h"
#include "core/common/Constant.h"
#include "core/records/DataPlayer.h"
#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "presentation/AudioSourcePoolingObj.h"
#include "presentation/SoundTable.h"

namespace gorvo {

using engine::AudioClip;
using engine::AudioSource;
using engine::TimeKind;

namespace {

// Typical bursts: a few clips in one window.
constexpr std::size_t kWindowCapacity = 32;

}  // namespace

// Pairs the names used in SoundTable with member pointers, which lets SetClips fill the fields in
// a loop. A new effect field needs an entry here and a higher kClipSlotCount, or SetClips passes
// it over.
const std::array<SoundManager::ClipSlot, SoundManager::kClipSlotCount>& SoundManager::ClipSlots() {
  static const std::array<ClipSlot, kClipSlotCount> slots{{
      {"buttonSfx", &SoundManager::buttonSfx},
      {"openChestSfx", &SoundManager::openChestSfx},
      {"revicedItemSfx", &SoundManager::revicedItemSfx},
      {"revicedSkillSfx", &SoundManager::revicedSkillSfx},
      {"upgradeSfx", &SoundManager::upgradeSfx},
      {"revicedCoinSfx", &SoundManager::revicedCoinSfx},
      {"coinMultiSfx", &SoundManager::coinMultiSfx},
      {"revicedExpSfx", &SoundManager::revicedExpSfx},
      {"reviveSfx", &SoundManager::reviveSfx},
      {"dieSfx", &SoundManager::dieSfx},
      {"winSfx", &SoundManager::winSfx},
      {"loseSfx", &SoundManager::loseSfx},
      {"warningSfx", &SoundManager::warningSfx},
      {"fuseSfx", &SoundManager::fuseSfx},
      {"lightningStrikeSfx", &SoundManager::lightningStrikeSfx},
      {"lightningZapSfx", &SoundManager::lightningZapSfx},
  }};
  return slots;
}

std::string SoundManager::ClipKey(const AudioClip& clip) {
  // 32-bit FNV-1a of the name: clip names are unique in the registry.
  std::uint32_t hash = 2166136261u;
  // The cast keeps bytes above 127 from being sign-extended, and the unsigned product wraps at 32
  // bits. The name "a" gives "3826002220".
  for (char c : clip.name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return std::to_string(hash);
}

// Without a player profile both settings count as on.
bool SoundManager::MusicOn() const { return !profile_ || profile_->musicSetting; }
bool SoundManager::SoundOn() const { return !profile_ || profile_->soundSetting; }

void SoundManager::SetClips(const SoundTable& table, const engine::AudioClipRegistry& clips) {
  musicHome = clips.Find(table.musicHome);
  musicBattle.clear();
  for (const std::string& name : table.musicBattle)
    if (const AudioClip* clip = clips.Find(name)) musicBattle.push_back(clip);
  for (const ClipSlot& slot : ClipSlots()) {
    const auto it = table.slots.find(slot.name);
    // An effect missing from the table becomes null, which PlaySoundFx ignores; a clip from an
    // earlier call is not kept.
    this->*slot.field = it == table.slots.end() ? nullptr : clips.Find(it->second);
  }
}

void SoundManager::Awake() {
  StaticInstance::Awake();
  disposables.Bind(scene().timers());
  for (engine::Ref<AudioSource>* music : {&music_1, &music_2}) {
    if (*music) continue;
    *music = scene().CreateObject(music == &music_1 ? "Music1" : "Music2", &transform())->AddComponent<AudioSource>();
  }
  lstPlayingSound.reserve(kWindowCapacity);
}

void SoundManager::Init() {
  playingSoundDic.clear();
  lstPlayingSound.clear();
  // Removed first so that a second Init does not leave two handlers.
  scene().events().Unsubscribe(Constant::ON_SOUND_SETTING_CHANGE, this);
  scene().events().Subscribe(Constant::ON_SOUND_SETTING_CHANGE, this, [this] { OnToggleMusic(); });
  PlayMusic(musicHome, true);
  if (!audioPrefabs) engine::Log::Warning("SoundManager: no effect source template; effects will not play");
  // Real time: effects played on the pause screen (time scale 0) still need the window to turn.
  disposables.Cancel(windowTimer_);
  // The window is cleared as a whole, not per clip, so a clip played just before a clear may sound
  // again right after it.
  windowTimer_ = disposables.EveryNFrames(
      kSoundWindowFrames, [this] { lstPlayingSound.clear(); }, TimeKind::Realtime);
}

void SoundManager::OnDisable() {
  scene().events().Unsubscribe(Constant::ON_SOUND_SETTING_CHANGE, this);
  KillMusicFades();
  disposables.Dispose();
}

void SoundManager::LateUpdate() { cachedExpFrame = false; }

void SoundManager::OnToggleMusic() {
  const bool mute = !MusicOn();
  // Muting instead of stopping keeps the tracks running, so the battle timer, which counts a
  // track's length, still matches them.
  if (AudioSource* m = music_1.Get()) m->SetMute(mute);
  if (AudioSource* m = music_2.Get()) m->SetMute(mute);
}

void SoundManager::KillMusicFades() {
  if (AudioSource* m = music_1.Get()) scene().tweens().KillTarget(*m);
  if (AudioSource* m = music_2.Get()) scene().tweens().KillTarget(*m);
}

void SoundManager::PlayMusic(const AudioClip* clip, bool isLoop) {
  if (!clip) return;
  OnToggleMusic();
  // A fade left over would go on changing volumes, and its completion would stop and empty a
  // source that may be in use again.
  KillMusicFades();
  AudioSource* m1 = music_1.Get();
  AudioSource* m2 = music_2.Get();
  if (!m1 || !m2) {
    engine::Log::Warning("SoundManager: a music source is missing; '{}' does not play", clip->name);
    return;
  }
  if (!m1->isPlaying() && !m2->isPlaying()) {
    m1->SetClip(clip);
    m1->SetLoop(isLoop);
    m1->SetVolume(ValueBGMusic);
    m1->Play();
  } else if (m1->isPlaying()) {
    // Also taken when both sources play because a fade was cut short; music_2 then drops its clip
    // for the new one.
    CrossFade(*m1, *m2, *clip, isLoop);
  } else {
    CrossFade(*m2, *m1, *clip, isLoop);
  }
}

void SoundManager::CrossFade(AudioSource& from, AudioSource& to, const AudioClip& clip, bool isLoop) {
  // Both volumes are set outright, as a killed fade can leave them anywhere in between.
  from.SetVolume(ValueBGMusic);
  to.SetVolume(0.0f);
  to.SetClip(&clip);
  to.SetLoop(isLoop);
  to.Play();
  // Unscaled, so a fade started on the pause screen still completes. Each tween dies with its
  // source, so the raw pointers in the callbacks never outlive it.
  engine::TweenManager& tweens = scene().tweens();
  AudioSource* out = &from;
  AudioSource* in = &to;
  tweens.Value(from, ValueBGMusic, 0.0f, kMusicFadeSeconds, [out](float v) { out->SetVolume(v); })
      .SetEase(engine::Ease::Linear)
      .SetTimeKind(TimeKind::Realtime)
      .OnComplete([out] {
        // Stopping marks the source as idle, which is what PlayMusic checks when it picks a
        // source.
        out->Stop();
        out->SetClip(nullptr);
      });
  tweens.Value(to, 0.0f, ValueBGMusic, kMusicFadeSeconds, [in](float v) { in->SetVolume(v); })
      .SetEase(engine::Ease::Linear)
      .SetTimeKind(TimeKind::Realtime);
}

void SoundManager::PlayMusicHome() {
  // Otherwise the pending timer would replace the home music with a battle track.
  disposables.Cancel(battleTrackTimer_);
  PlayMusic(musicHome, true);
}

void SoundManager::PlayMusicBattle() {
  // One chain of battle tracks at a time, however often a game starts.
  disposables.Cancel(battleTrackTimer_);
  if (musicBattle.empty()) return;
  // Relies on Range leaving out its upper bound: three tracks give index 0, 1 or 2. The same track
  // may come up twice running.
  const AudioClip* track =
      musicBattle[static_cast<std::size_t>(musicRandom_.Range(0, static_cast<int>(musicBattle.size())))];
  PlayMusic(track, false);
  // Real time, as the track itself plays: a paused game must not leave a silence after it.
  if (track && track->length > 0.0)
    battleTrackTimer_ = disposables.After(
        track->length, [this] { PlayMusicBattle(); }, TimeKind::Realtime);
}

AudioSourcePoolingObj* SoundManager::PlaySoundFx(const AudioClip* clip, bool loop) {
  if (!clip || !audioPrefabs || ValueFXSound <= 0.0f || !SoundOn()) return nullptr;
  std::string key = ClipKey(*clip);
  if (std::find(lstPlayingSound.begin(), lstPlayingSound.end(), key) != lstPlayingSound.end()) return nullptr;
  // Entered before the copy limit and the spawn are tried, so a clip refused there is not tried
  // again until the window clears.
  lstPlayingSound.push_back(key);
  const auto it = playingSoundDic.find(key);
  if (it != playingSoundDic.end()) {
    if (it->second > maxSfxPerSound) return nullptr;
    ++it->second;
  } else {
    playingSoundDic.emplace(std::move(key), 1);
  }
  AudioSourcePoolingObj* source = SpawnAudioSource();
  if (!source) {
    // Takes back the count raised above. The key is built anew because emplace may have moved the
    // string away.
    --playingSoundDic[ClipKey(*clip)];
    return nullptr;
  }
  SetAudio(source, clip, loop, true);
  return source;
}

// Looping sources, and those with canDespawn false, get no return timer here, so their holder has
// to call Despawn.
void SoundManager::SetAudio(AudioSourcePoolingObj* source, const AudioClip* clip, bool loop, bool canDespawn) {
  if (!source || !source->audioSource || !clip) return;
  // OnSourceReturned looks up this key to lower the right count.
  source->currentClipPlaying = ClipKey(*clip);
  AudioSource& audio = *source->audioSource;
  audio.SetClip(clip);
  audio.SetLoop(loop);
  audio.SetVolume(ValueFXSound);
  audio.Play();
  // The source's own group: a source returned early (and reused) loses this timer with it.
  // Real time, because the clip plays on real time too.
  if (!loop && canDespawn)
    source->disposable.After(
        clip->length, [this, source] { Despawn(source); }, TimeKind::Realtime);
}

void SoundManager::Despawn(AudioSourcePoolingObj* source) {
  if (!source) return;
  if (source->audioSource) source->audioSource->Stop();
  source->Despawn();
}

void SoundManager::OnSourceReturned(const AudioSourcePoolingObj& source) {
  // The entry stays in the map for the next play, even at zero. A key absent from the map, for
  // instance after Init has cleared it, is ignored.
  const auto it = playingSoundDic.find(source.currentClipPlaying);
  if (it != playingSoundDic.end()) --it->second;
}

void SoundManager::PlayRevicedExpSound() {
  if (cachedExpFrame) return;
  cachedExpFrame = true;
  PlaySoundFx(revicedExpSfx, false);
}

AudioSourcePoolingObj* SoundManager::SpawnAudioSource() {
  ObjectPooler* pools = ObjectPooler::Instance();
  if (!pools) {
    engine::Log::Error("SoundManager: no object pools in the scene; effects do not play");
    return nullptr;
  }
  PoolingObject* pooled = pools->Spawn(audioPrefabs);
  if (!pooled) return nullptr;
  engine::GameObject* object = pooled->gameObject();
  auto* source = dynamic_cast<AudioSourcePoolingObj*>(pooled);
  if (!source) {
    engine::Log::Error("SoundManager: the audio template '{}' makes no effect source", audioPrefabs.key);
    return nullptr;
  }
  // Parented to the camera when there is one, so the effect moves with it; the local zero clears
  // any offset from earlier use.
  engine::Transform* parent = mainCamera ? &mainCamera->transform() : &transform();
  object->transform().SetParent(parent, false);
  object->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  return source;
}

// Does nothing when no SoundManager exists, so callers need no check of their own.
void PlayClip(const engine::AudioClip* clip) {
  if (!clip) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFx(clip, false);
}

}  // namespace gorvo
