/*
 * Plays frame clips on a sprite and checks which frame is showing after a given number of ticks,
 * and which completions and frame events were reported. The fixture puts a SpriteRenderer and a
 * FrameAnimator on one object, adds a looping and a one-shot clip, and records both callbacks as
 * strings. Play shows the first frame itself; the later frames come from ticking the scene.
 */
#include "engine/render/FrameAnimator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

using namespace gorvo::engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class FrameAnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* o = scene.CreateObject("enemy");
    sprite = o->AddComponent<SpriteRenderer>();
    anim = o->AddComponent<FrameAnimator>();
    // 4 frames at 12 fps: 1/3 s a pass, a new frame every 5 ticks of 1/60 s.
    anim->AddClip({"run", {"run0", "run1", "run2", "run3"}, 12.0f, true, {{2, "step"}}});
    // Three frames at 12 fps last 0.25 s, which is 15 ticks. The event belongs to frame index 1,
    // the second frame.
    anim->AddClip({"attack", {"atk0", "atk1", "atk2"}, 12.0f, false, {{1, "hit"}}});
    // The names arrive as views, so they are copied into strings that can be compared after the
    // callback has returned.
    anim->OnComplete.Add(this, [this](std::string_view clip) { completed.emplace_back(clip); });
    anim->OnFrameEvent.Add(this, [this](std::string_view e) { events.emplace_back(e); });
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) scene.Tick(kFrame);
  }

  Scene scene;
  SpriteRenderer* sprite = nullptr;
  FrameAnimator* anim = nullptr;
  std::vector<std::string> completed;
  std::vector<std::string> events;
};

TEST_F(FrameAnimatorTest, LoopWrapsAndNeverCompletes) {
  ASSERT_TRUE(anim->Play("run"));
  EXPECT_EQ(sprite->sprite(), "run0");  // shown at once, before any update
  Ticks(5);
  EXPECT_EQ(sprite->sprite(), "run1");
  Ticks(15);  // 20 ticks = one pass
  EXPECT_EQ(sprite->sprite(), "run0");
  // The value counts whole passes instead of wrapping: after one full loop it reads 1, not 0.
  EXPECT_NEAR(anim->normalizedTime(), 1.0f, 1e-4f);
  Ticks(40);  // three passes in all
  EXPECT_TRUE(anim->isPlaying());
  EXPECT_TRUE(completed.empty());
  EXPECT_EQ(events, (std::vector<std::string>{"step", "step", "step"}));
}

TEST_F(FrameAnimatorTest, OnceClipHoldsLastFrameAndCompletesOnce) {
  anim->Play("attack");
  // One tick short of the clip's 15.
  Ticks(14);
  EXPECT_EQ(sprite->sprite(), "atk2");
  EXPECT_TRUE(completed.empty());  // the last frame is shown for its full length first
  Ticks(1);
  EXPECT_EQ(completed, (std::vector<std::string>{"attack"}));
  Ticks(60);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(sprite->sprite(), "atk2");
  EXPECT_EQ(completed.size(), 1u);
  EXPECT_EQ(events, (std::vector<std::string>{"hit"}));
}

TEST_F(FrameAnimatorTest, StopFreezesAndReplayRestarts) {
  anim->Play("run");
  // Frame 1 covers ticks 5 to 9, so the stop falls in the middle of it and run1 has to stay.
  Ticks(7);
  anim->Stop();
  Ticks(30);
  EXPECT_EQ(sprite->sprite(), "run1");
  anim->Play("attack");
  Ticks(15);
  anim->Play("attack");  // replaying after completion starts a new life with its own completion
  EXPECT_EQ(sprite->sprite(), "atk0");
  Ticks(15);
  EXPECT_EQ(completed.size(), 2u);
}

TEST_F(FrameAnimatorTest, CompletionHandlerMayStartAnotherClip) {
  // Registered under a different key from the fixture's own handler; the single recorded
  // completion below shows that both ran.
  anim->OnComplete.Add(&scene, [this](std::string_view) { anim->Play("run"); });
  anim->Play("attack");
  Ticks(15);
  EXPECT_TRUE(anim->IsPlaying("run"));
  // The new clip must begin at its first frame, so the animator may not carry on with the finished
  // clip's state once the handler returns.
  EXPECT_EQ(sprite->sprite(), "run0");
  EXPECT_EQ(completed.size(), 1u);
}

TEST_F(FrameAnimatorTest, ScaledTimeStopsAtZeroUnlessUnscaled) {
  anim->Play("run");
  scene.clock().SetTimeScale(0.0f);
  Ticks(10);
  EXPECT_EQ(sprite->sprite(), "run0");
  anim->useUnscaledTime = true;
  // Five more ticks give run1. Had the ten ticks at time scale zero been counted as well, 15 ticks
  // would have reached run3.
  Ticks(5);
  EXPECT_EQ(sprite->sprite(), "run1");
}

TEST_F(FrameAnimatorTest, UnknownClipChangesNothing) {
  anim->Play("run");
  // A refused Play returns false and leaves the running clip alone.
  EXPECT_FALSE(anim->Play("fly"));
  EXPECT_TRUE(anim->IsPlaying("run"));
}

}  // namespace
