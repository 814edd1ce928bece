/*
 * Checks music cross-fades, effect throttling, pooled effect sources and the settings switches
 * against a silent backend, whose voice list shows what would be heard. The fixture builds a scene
 * holding an ObjectPooler and a SoundManager, but each test calls Init itself, so a profile can be
 * attached first. Tests then request sounds, advance the scene by 1/60 s frames and compare the
 * voices with the manager's own counts in playingSoundDic. Since a clip may start only once per
 * short window of frames, tests run that window out before asking for it again, leaving one
 * possible reason for a refusal.
 */
#include "presentation/SoundManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "presentation/AudioSourcePoolingObj.h"
#include "combat/pooling/ObjectPooler.h"
#include "core/common/Constant.h"
#include "core/records/DataPlayer.h"
#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

using namespace gorvo;
using namespace gorvo::engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFadeFrames = 30;  // 0.5 s

class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetAudioBackend(&backend);
    pooler = scene.CreateObject("ObjectPooler")->AddComponent<ObjectPooler>();
    sound = scene.CreateObject("SoundManager")->AddComponent<SoundManager>();
    sound->audioPrefabs = AudioSourceTemplate();
    sound->musicHome = &home;
    sound->musicBattle = {&battleA, &battleB};
    sound->revicedExpSfx = &exp;
  }
  // The backend is a member of the fixture, so the global pointer to it has to be cleared before
  // the fixture is destroyed.
  void TearDown() override { SetAudioBackend(nullptr); }

  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) scene.Tick(kFrame);
  }
  // Matches clips by address, which works because the fixture's references and the manager's
  // pointers both name the registry's own entries.
  int VoicesOf(const AudioClip& clip) const {
    return static_cast<int>(std::count_if(backend.voices().begin(), backend.voices().end(),
                                          [&](const SilentAudioBackend::Voice& v) { return v.clip == &clip; }));
  }
  // The result points into the backend's live list, so read it at once, before another sound
  // starts or stops.
  const SilentAudioBackend::Voice* VoiceOf(const AudioClip& clip) const {
    for (const auto& v : backend.voices())
      if (v.clip == &clip) return &v;
    return nullptr;
  }
  // The pooled source an effect plays on, or null when the request is dropped.
  AudioSourcePoolingObj* Play(const AudioClip& clip, bool loop) {
    // A refused request gives null, and dynamic_cast passes null through, so callers can test the
    // result directly.
    return dynamic_cast<AudioSourcePoolingObj*>(sound->PlaySoundFx(&clip, loop));
  }
  AudioSource& Music1() { return *sound->music_1; }
  AudioSource& Music2() { return *sound->music_2; }

  SilentAudioBackend backend;
  AudioClipRegistry clips;
  // These references are bound in declaration order, so the registry must stay above them. The
  // second argument is the length in seconds, which the frame counts in the tests depend on: 0.25
  // s is 15 frames.
  const AudioClip& home = clips.Register("music/home", 20.0, 1);
  const AudioClip& battleA = clips.Register("music/battle", 1.0, 2);
  const AudioClip& battleB = clips.Register("music/battle_2", 1.0, 3);
  const AudioClip& click = clips.Register("ui_click", 0.1, 4);
  const AudioClip& coin = clips.Register("coin_pickup", 0.25, 5);
  const AudioClip& exp = clips.Register("exp_pickup", 0.1, 6);
  const AudioClip& siren = clips.Register("warning_siren", 1.5, 7);
  Scene scene;
  ObjectPooler* pooler = nullptr;
  SoundManager* sound = nullptr;
};

class SoundManagerFadeTest : public SoundManagerTest, public ::testing::WithParamInterface<float> {};

// The two music sources take turns: Init plays home on the first, the battle track comes in on the
// second, and the next switch returns to the first. The source that faded out must also drop its
// clip and its backend voice.
TEST_P(SoundManagerFadeTest, SwitchingMusicCrossFadesAndLeavesTheOldSourceStoppedWithNoClip) {
  sound->Init();
  EXPECT_EQ(Music1().clip(), &home);
  EXPECT_TRUE(Music1().isPlaying());
  EXPECT_TRUE(Music1().loop());
  scene.clock().SetTimeScale(GetParam());  // fades run on real time, paused or not
  RunFrames(1);

  sound->PlayMusic(&battleA, false);
  EXPECT_EQ(Music2().clip(), &battleA);
  EXPECT_FALSE(Music2().loop());
  // Halfway through the 30 frames both volumes should be near 0.5. A steady ramp moves 1/30, about
  // 0.033, per frame, so the 0.05 tolerance forgives one frame of offset but not two.
  RunFrames(kFadeFrames / 2);
  EXPECT_NEAR(Music1().volume(), 0.5f, 0.05f);
  EXPECT_NEAR(Music2().volume(), 0.5f, 0.05f);
  EXPECT_EQ(backend.voices().size(), 2u);
  // 15 + 16 = 31 frames in total, one more than the fade, so the old source has been stopped by
  // the time it is checked.
  RunFrames(kFadeFrames / 2 + 1);
  EXPECT_FALSE(Music1().isPlaying());
  EXPECT_EQ(Music1().clip(), nullptr);
  EXPECT_FLOAT_EQ(Music2().volume(), sound->ValueBGMusic);
  ASSERT_EQ(backend.voices().size(), 1u);
  EXPECT_EQ(backend.voices()[0].clip, &battleA);

  // And back the other way.
  sound->PlayMusic(&home, true);
  RunFrames(kFadeFrames + 1);
  EXPECT_FALSE(Music2().isPlaying());
  EXPECT_EQ(Music2().clip(), nullptr);
  EXPECT_EQ(Music1().clip(), &home);
  EXPECT_FLOAT_EQ(Music1().volume(), sound->ValueBGMusic);
  ASSERT_EQ(backend.voices().size(), 1u);
  EXPECT_EQ(backend.voices()[0].clip, &home);
}

// A scale of 0 is the paused game: a fade on scaled time would never move there, and the halfway
// volumes would fail.
INSTANTIATE_TEST_SUITE_P(TimeScales, SoundManagerFadeTest, ::testing::Values(1.0f, 0.0f));

TEST_F(SoundManagerTest, AClipStartsOncePerThreeFrameWindow) {
  sound->Init();
  RunFrames(1);
  EXPECT_NE(sound->PlaySoundFx(&click, false), nullptr);
  EXPECT_EQ(sound->PlaySoundFx(&click, false), nullptr);
  EXPECT_NE(sound->PlaySoundFx(&coin, false), nullptr);  // another clip is not held back
  EXPECT_EQ(VoicesOf(click), 1);
  // A click lasts 0.1 s, or 6 frames, so the first one is still sounding when the window reopens
  // and two voices are counted.
  RunFrames(SoundManager::kSoundWindowFrames);
  EXPECT_NE(sound->PlaySoundFx(&click, false), nullptr);
  EXPECT_EQ(VoicesOf(click), 2);

  // The window turns on the pause screen too.
  scene.clock().SetTimeScale(0.0f);
  RunFrames(SoundManager::kSoundWindowFrames);
  EXPECT_NE(sound->PlaySoundFx(&click, false), nullptr);

  RunFrames(SoundManager::kSoundWindowFrames);
  // Five pickups within one frame give a single voice, so this call goes through the same window
  // as the other effects.
  for (int i = 0; i < 5; ++i) sound->PlayRevicedExpSound();
  EXPECT_EQ(VoicesOf(exp), 1);
}

TEST_F(SoundManagerTest, LiveCopiesAboveTheLimitAreDroppedUntilOneReturns) {
  sound->Init();
  const std::string key = SoundManager::ClipKey(coin);
  std::vector<AudioSourcePoolingObj*> copies;
  // The loop runs one past maxSfxPerSound because a start is refused only when the count is
  // already above the limit: with a limit of 20, the 21st copy still plays and the 22nd is
  // dropped.
  for (int i = 0; i <= sound->maxSfxPerSound; ++i) {
    copies.push_back(Play(coin, true));
    ASSERT_NE(copies.back(), nullptr) << i;
    // Without this wait the throttle would refuse the next copy, and the limit would never be
    // reached.
    RunFrames(SoundManager::kSoundWindowFrames);
  }
  EXPECT_EQ(sound->playingSoundDic[key], 21);
  EXPECT_EQ(sound->PlaySoundFx(&coin, true), nullptr);
  RunFrames(SoundManager::kSoundWindowFrames);
  // Looping copies are never returned by a timer.
  RunFrames(60);
  EXPECT_EQ(VoicesOf(coin), 21);

  // Going from 21 to 20 is enough to let one more copy in, since 20 is not above the limit. The
  // pointer stays usable after Despawn because the source goes back to its pool and is not
  // destroyed.
  sound->Despawn(copies.front());
  EXPECT_EQ(sound->playingSoundDic[key], 20);
  EXPECT_EQ(VoicesOf(coin), 20);
  sound->Despawn(copies.front());  // twice is harmless
  EXPECT_EQ(sound->playingSoundDic[key], 20);
  EXPECT_EQ(Play(coin, true), copies.front());  // the returned source is reused
  EXPECT_EQ(VoicesOf(coin), 21);
}

TEST_F(SoundManagerTest, OneShotsReturnAfterTheirLengthAndAnEarlyReturnCancelsThatTimer) {
  sound->Init();
  const std::string key = SoundManager::ClipKey(coin);
  AudioSourcePoolingObj* source = Play(coin, false);
  ASSERT_NE(source, nullptr);
  const size_t objects = scene.objectCount();
  // One frame more than the clip's 15, so the timed return has happened even if it falls a frame
  // late.
  RunFrames(16);  // 0.25 s
  EXPECT_TRUE(source->InFreeList());
  EXPECT_EQ(sound->playingSoundDic[key], 0);
  EXPECT_EQ(VoicesOf(coin), 0);

  EXPECT_EQ(Play(coin, false), source);
  EXPECT_EQ(scene.objectCount(), objects);
  // Five of the coin's 15 frames pass before the early return, so its old timer would fall due
  // about 10 frames into the siren. The 30 frames below run well past that point.
  RunFrames(5);
  sound->Despawn(source);
  // Reused for a looping siren: the coin's pending return must not take it away.
  EXPECT_EQ(Play(siren, true), source);
  RunFrames(30);
  EXPECT_TRUE(source->InActiveList());
  EXPECT_EQ(VoicesOf(siren), 1);
  EXPECT_EQ(sound->playingSoundDic[key], 0);
}

TEST_F(SoundManagerTest, EffectSourcesComeFromTheObjectPoolsAndClearingThemSilencesEverySound) {
  sound->Init();
  // Taken before the first effect, so the count includes no pooled sources and can be compared
  // again once the pools are cleared.
  const size_t objectsBefore = scene.objectCount();
  AudioSourcePoolingObj* siren1 = Play(siren, true);
  AudioSourcePoolingObj* shot = Play(coin, false);
  ASSERT_NE(siren1, nullptr);
  ASSERT_NE(shot, nullptr);
  EXPECT_TRUE(pooler->poolingDict.at("AudioSource").activeList.Contains(*siren1)) << "listed by the pooler";
  EXPECT_EQ(VoicesOf(siren), 1);
  EXPECT_EQ(VoicesOf(coin), 1);

  pooler->ClearPool();  // the return home
  EXPECT_EQ(VoicesOf(siren), 0);
  EXPECT_EQ(VoicesOf(coin), 0);
  EXPECT_EQ(sound->playingSoundDic[SoundManager::ClipKey(siren)], 0);
  EXPECT_EQ(sound->playingSoundDic[SoundManager::ClipKey(coin)], 0);
  // Lets the destroyed sources leave the scene before objects are counted, and reopens the siren's
  // window for the last request.
  RunFrames(SoundManager::kSoundWindowFrames);
  EXPECT_EQ(scene.objectCount(), objectsBefore) << "the pooled sources are gone with the pools";
  EXPECT_NE(Play(siren, true), nullptr) << "and new ones come from fresh pools";
}

TEST_F(SoundManagerTest, WithoutPoolsOrATemplateEffectsAreDropped) {
  sound->Init();
  sound->audioPrefabs = {};
  EXPECT_EQ(sound->PlaySoundFx(&click, false), nullptr);
  sound->audioPrefabs = AudioSourceTemplate();
  // With the template back and the window run out, the missing pooler is the only reason left for
  // the second refusal.
  RunFrames(SoundManager::kSoundWindowFrames);
  scene.Destroy(pooler->gameObject());
  RunFrames(1);
  // Must exist before the request, as it has to be listening when the message is logged.
  engine::LogCapture log;
  EXPECT_EQ(sound->PlaySoundFx(&click, false), nullptr);
  EXPECT_TRUE(log.Contains("no object pools"));
  EXPECT_EQ(VoicesOf(click), 0);
}

TEST_F(SoundManagerTest, TheMusicSwitchMutesBothSourcesAndTheSoundSwitchOnlyEffects) {
  DataPlayer profile;
  // The manager gets a pointer, so later writes to the profile reach it. Sources already playing
  // take up a changed switch when the event is emitted.
  sound->SetProfile(&profile);
  sound->Init();
  RunFrames(1);
  sound->PlayMusic(&battleA, true);  // both sources sound during the fade

  profile.musicSetting = false;
  scene.events().Emit(Constant::ON_SOUND_SETTING_CHANGE);
  EXPECT_TRUE(Music1().mute());
  EXPECT_TRUE(Music2().mute());
  ASSERT_EQ(backend.voices().size(), 2u);
  EXPECT_TRUE(backend.voices()[0].settings.mute);
  EXPECT_TRUE(backend.voices()[1].settings.mute);
  EXPECT_NE(sound->PlaySoundFx(&click, false), nullptr);  // effects go on
  EXPECT_FALSE(VoiceOf(click)->settings.mute);

  profile.musicSetting = true;
  profile.soundSetting = false;
  scene.events().Emit(Constant::ON_SOUND_SETTING_CHANGE);
  EXPECT_FALSE(Music1().mute());
  EXPECT_FALSE(Music2().mute());
  RunFrames(SoundManager::kSoundWindowFrames);
  EXPECT_EQ(sound->PlaySoundFx(&coin, false), nullptr);

  profile.soundSetting = true;
  // A volume of 0 drops the request instead of playing a silent voice. The three coin requests
  // from here up and down fall in one frame, so a refused request must not use up the clip's
  // window.
  sound->ValueFXSound = 0.0f;
  EXPECT_EQ(sound->PlaySoundFx(&coin, false), nullptr);
  sound->ValueFXSound = 0.5f;
  EXPECT_NE(sound->PlaySoundFx(&coin, false), nullptr);
  EXPECT_FLOAT_EQ(VoiceOf(coin)->settings.volume, 0.5f);

  // Music started while the switch is off starts muted, without waiting for the event.
  profile.musicSetting = false;
  sound->PlayMusic(&home, true);
  EXPECT_TRUE(Music1().mute());
  EXPECT_TRUE(Music2().mute());
}

TEST_F(SoundManagerTest, BattleTracksFollowOneAnotherUntilTheHomeTrackPlays) {
  sound->Init();
  RunFrames(kFadeFrames + 1);
  sound->PlayMusicBattle();
  RunFrames(kFadeFrames + 1);
  ASSERT_EQ(backend.voices().size(), 1u);
  const AudioClip* first = backend.voices()[0].clip;
  EXPECT_TRUE(first == &battleA || first == &battleB);
  const std::uint32_t started = backend.startedCount();
  // About 91 frames have now passed since the battle music began. With 1 s tracks the changeovers
  // come near frames 60 and 120, so exactly one new start is expected.
  RunFrames(60);  // each track lasts 1 s
  EXPECT_EQ(backend.startedCount(), started + 1);
  const SilentAudioBackend::Voice& next = backend.voices().back();
  EXPECT_TRUE(next.clip == &battleA || next.clip == &battleB);

  sound->PlayMusicHome();
  // Three seconds would cover several more battle tracks but only part of the 20 s home track, so
  // a follow-up left pending would show up as another voice.
  RunFrames(180);
  ASSERT_EQ(backend.voices().size(), 1u);
  EXPECT_EQ(backend.voices()[0].clip, &home);
}

}  // namespace
