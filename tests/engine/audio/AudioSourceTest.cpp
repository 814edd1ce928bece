/*
 * Plays clips through an AudioSource in a ticked scene and compares two views of the result: what
 * the source reports and which voices the silent backend holds. The fixture installs the backend
 * before each test body, and time moves only when RunFrames ticks the scene, so a clip's end can
 * be placed on an exact frame. The last test needs neither scene nor backend and covers the clip
 * registry alone.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

using namespace gorvo::engine;

namespace {
constexpr double kFrame = 1.0 / 60.0;

class AudioSourceTest : public ::testing::Test {
 protected:
  // The installed pointer refers to a fixture member, so TearDown clears it before the members are
  // destroyed.
  void SetUp() override { SetAudioBackend(&backend); }
  void TearDown() override { SetAudioBackend(nullptr); }

  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) scene.Tick(kFrame);
  }

  SilentAudioBackend backend;
  Scene scene;
  AudioClipRegistry clips;
  // Members initialise in declaration order: clips must come before this reference into it, and
  // scene before source below. The clip lasts 1 s, which is 60 frames, and has sample id 7.
  const AudioClip& second = clips.Register("second", 1.0, 7);
  AudioSource* source = scene.CreateObject("speaker")->AddComponent<AudioSource>();
};

struct TimelineCase {
  const char* name;
  bool loop;
  float timeScale;
  bool playingAfterLength;
};

TEST_F(AudioSourceTest, ANonLoopingClipEndsAfterItsLengthOnUnscaledTime) {
  const TimelineCase cases[] = {
      {"one shot", false, 1.0f, false},
      {"one shot while paused", false, 0.0f, false},
      {"looping", true, 1.0f, true},
  };
  for (const TimelineCase& c : cases) {
    SCOPED_TRACE(c.name);
    // At time scale 0 the clip must still end after 60 frames, which shows that the source does
    // not follow scaled time.
    scene.clock().SetTimeScale(c.timeScale);
    source->SetClip(&second);
    source->SetLoop(c.loop);
    source->Play();
    RunFrames(59);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 59 * kFrame, 1e-4);
    RunFrames(1);
    EXPECT_EQ(source->isPlaying(), c.playingAfterLength);
    EXPECT_EQ(backend.voices().size(), c.playingAfterLength ? 1u : 0u);
    RunFrames(30);
    EXPECT_EQ(source->isPlaying(), c.playingAfterLength);
    // The loop wraps at frame 60, so 30 more frames put it at 0.5 s. A clip that ended reports 0
    // instead.
    EXPECT_NEAR(source->time(), c.playingAfterLength ? 0.5 : 0.0, 1e-4);
    source->Stop();
    EXPECT_TRUE(backend.voices().empty());
  }
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipWithoutReplacingIt) {
  const AudioClip& blip = clips.Register("blip", 0.1);
  source->SetVolume(0.8f);
  source->PlayOneShot(&blip, 0.5f);
  EXPECT_EQ(source->clip(), nullptr);
  EXPECT_TRUE(source->isPlaying());
  ASSERT_EQ(backend.voices().size(), 1u);
  // The one shot's scale multiplies the source volume: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(backend.voices()[0].settings.volume, 0.4f);
  // Six frames of 1/60 s are exactly the blip's 0.1 s.
  RunFrames(6);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(backend.voices().empty());
}

TEST_F(AudioSourceTest, VolumeAndMuteAreStoredAndReachThePlayingVoice) {
  source->SetClip(&second);
  source->Play();
  source->SetVolume(1.7f);
  // Volumes above 1 are clamped when stored.
  EXPECT_EQ(source->volume(), 1.0f);
  source->SetVolume(0.25f);
  source->SetMute(true);
  EXPECT_EQ(source->volume(), 0.25f);
  EXPECT_TRUE(source->mute());
  ASSERT_EQ(backend.voices().size(), 1u);
  EXPECT_EQ(backend.voices()[0].clip->sampleId, 7u);
  // Mute travels as its own flag, so the voice keeps volume 0.25 instead of dropping to 0.
  EXPECT_FLOAT_EQ(backend.voices()[0].settings.volume, 0.25f);
  EXPECT_TRUE(backend.voices()[0].settings.mute);
  RunFrames(30);
  EXPECT_TRUE(source->isPlaying()) << "a muted source keeps its timeline";
}

TEST_F(AudioSourceTest, DisablingTheObjectStopsTheSourceAndADisabledOneDoesNotPlay) {
  source->SetClip(&second);
  source->SetLoop(true);
  source->Play();
  source->PlayOneShot(&second);
  ASSERT_EQ(backend.voices().size(), 2u);
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(backend.voices().empty());
  LogCapture log;
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  // Still the two starts from before: the refused Play reached no voice.
  EXPECT_EQ(backend.startedCount(), 2u);
  EXPECT_TRUE(log.Contains("'speaker' is not active"));
}

TEST(AudioClipRegistry, RegisteringAgainUpdatesTheSameClip) {
  AudioClipRegistry clips;
  LogCapture log;
  const AudioClip* first = &clips.Register("coin", 0.3);
  const AudioClip& again = clips.Register("coin", -2.0, 4);
  EXPECT_TRUE(log.Contains("'coin': length -2"));
  // The entry is updated in place, so pointers taken from the first Register still refer to the
  // clip. The negative length is logged and stored as 0.
  EXPECT_EQ(&again, first);
  EXPECT_EQ(again.length, 0.0);
  EXPECT_EQ(clips.Find("coin"), first);
  EXPECT_EQ(clips.Find("gem"), nullptr);
}
}  // namespace
