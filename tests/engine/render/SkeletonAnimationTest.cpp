/*
 * Plays timed clips on numbered tracks and checks which clip is current and on which frame each
 * event and completion is reported. The fixture logs both callbacks as text stamped with the
 * scene's frame count, so a whole run can be compared as one list. SetAnimation replaces what a
 * track holds, while AddAnimation queues behind it, with an optional delay. All time passes
 * through scene ticks.
 */
#include "engine/render/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

using namespace gorvo::engine;

namespace {

// 1/64 s frames are exact in binary, so clip boundaries fall on whole frames.
constexpr double kFrame = 1.0 / 64.0;

class SkeletonAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    skel = scene.CreateObject("chest")->AddComponent<SkeletonAnimation>();
    // In frames of 1/64 s: drop lasts 32 with its event at 16, idle lasts 16 with its event at the
    // start, and open lasts 32 with its event at 24.
    skel->AddClip({"drop", 0.5f, {{0.25f, "land"}}});
    skel->AddClip({"idle", 0.25f, {{0.0f, "blink"}}});
    skel->AddClip({"open", 0.5f, {{0.375f, "open"}}});
    skel->AddSkin("wooden");
    skel->AddSkin("golden");
    skel->OnEvent.Add(this, [this](int track, std::string_view e) { Log(track, "event", e); });
    skel->OnComplete.Add(this, [this](int track, std::string_view c) { Log(track, "complete", c); });
  }
  // An entry reads like "3 event land @16": track, kind, name and frame.
  void Log(int track, const char* what, std::string_view name) {
    log.push_back(std::to_string(track) + " " + what + " " + std::string(name) + " @" +
                  std::to_string(static_cast<int>(scene.clock().frameCount())));
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) scene.Tick(kFrame);
  }

  Scene scene;
  SkeletonAnimation* skel = nullptr;
  std::vector<std::string> log;
};

TEST_F(SkeletonAnimationTest, QueuedClipPlaysAfterTheFirstEndsAndEventsFireOnTime) {
  ASSERT_TRUE(skel->SetAnimation(3, "drop", false));
  ASSERT_TRUE(skel->AddAnimation(3, "idle", true));
  // One frame short of the end of drop.
  Ticks(31);
  EXPECT_EQ(skel->CurrentClip(3), "drop");
  Ticks(1);  // frame 32 = 0.5 s
  EXPECT_EQ(skel->CurrentClip(3), "idle");
  // An event at time 0 is not fired on the frame that switches clips but on the next: idle takes
  // over at frame 32 and blinks at 33. Its second pass likewise completes at 48 and blinks at 49.
  Ticks(32);  // two passes of idle
  const std::vector<std::string> expected = {
      "3 event land @16",    "3 complete drop @32", "3 event blink @33",
      "3 complete idle @48", "3 event blink @49",   "3 complete idle @64",
  };
  EXPECT_EQ(log, expected);
  EXPECT_TRUE(skel->CurrentClip(0).empty());
}

TEST_F(SkeletonAnimationTest, DelayCountsFromTheEndOfThePreviousEntry) {
  skel->SetAnimation(0, "drop", false);
  skel->AddAnimation(0, "open", false, 0.25f);
  // The clip ended at frame 32 and the delay lasts another 16, so frame 40 falls inside the gap
  // and frame 48 ends it.
  Ticks(40);
  EXPECT_EQ(skel->CurrentClip(0), "drop");  // holding the last pose during the delay
  Ticks(8);                                 // 0.5 s + 0.25 s
  EXPECT_EQ(skel->CurrentClip(0), "open");

  skel->AddAnimation(1, "idle", true, 0.125f);  // empty track: the delay counts from now
  // 0.125 s is 8 frames, so the seventh still finds the track empty.
  Ticks(7);
  EXPECT_TRUE(skel->CurrentClip(1).empty());
  Ticks(1);
  EXPECT_EQ(skel->CurrentClip(1), "idle");
}

TEST_F(SkeletonAnimationTest, SetAnimationDropsTheQueueAndHandlersMayReplaceClips) {
  skel->SetAnimation(0, "drop", false);
  skel->AddAnimation(0, "idle", true);
  // This replaces drop and also throws away the idle queued behind it.
  skel->SetAnimation(0, "open", false);
  // The handler swaps the clip while that clip's own event is being delivered, so the track must
  // not go on with the old entry afterwards.
  skel->OnEvent.Add(&scene, [this](int track, std::string_view e) {
    if (e == "open") skel->SetAnimation(track, "idle", true);
  });
  Ticks(24);  // 0.375 s: the open event fires and idle takes over at once
  EXPECT_EQ(skel->CurrentClip(0), "idle");
  // Long enough for the replaced clip to have completed, had it kept running unseen.
  Ticks(64);
  EXPECT_EQ(skel->CurrentClip(0), "idle");
  for (const std::string& line : log) EXPECT_EQ(line.find("complete open"), std::string::npos) << line;
}

TEST_F(SkeletonAnimationTest, TimeScaleSkinsAndUnknownNames) {
  skel->timeScale = 2.0f;
  skel->SetAnimation(0, "drop", false);
  // At double speed the 0.5 s clip needs 16 frames instead of 32.
  Ticks(16);
  EXPECT_EQ(log.back(), "0 complete drop @16");
  EXPECT_TRUE(skel->SetSkin("golden"));
  EXPECT_FALSE(skel->SetSkin("silver"));
  EXPECT_EQ(skel->skin(), "golden");
  EXPECT_FALSE(skel->SetAnimation(0, "walk", true));
  // The finished clip stays current with nothing queued, and the refused name did not disturb it.
  EXPECT_EQ(skel->CurrentClip(0), "drop");
  skel->ClearTracks();
  EXPECT_TRUE(skel->CurrentClip(0).empty());
}

}  // namespace
