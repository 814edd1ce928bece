/*
 * Checks on which frame timers fire and how cancelling, time scale and long delays affect them.
 * The tests register callbacks with the scene's scheduler, or through a TimerGroup built on it,
 * then step the scene with Tick and compare counters or recorded frame numbers. Callbacks refer to
 * locals of the test, so those must stay in place while frames run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"

using namespace gorvo::engine;

namespace {
constexpr double kFrame = 1.0 / 60.0;

// Frame numbers (1-based) on which a callback ran.
struct FrameLog {
  Scene& scene;
  std::vector<std::int64_t> frames;
  TimerScheduler::Callback Recorder() {
    return [this] { frames.push_back(scene.clock().frameCount()); };
  }
};

void RunFrames(Scene& s, int n, double dt = kFrame) {
  for (int i = 0; i < n; ++i) s.Tick(dt);
}
}  // namespace

TEST(Timer, OneSecondAtSixtyFramesEndsOnTheSixtiethFrame) {
  struct Case {
    double frameSeconds;
    std::int64_t expectedFrame;
  };
  // Summed steps can fall just short: ten times 0.1 in double gives 0.9999999999999999, and a
  // strict comparison with 1.0 would fire on frame 11.
  for (Case c : {Case{1.0 / 60, 60}, Case{1.0 / 30, 30}, Case{0.1, 10}}) {
    Scene scene;
    FrameLog log{scene, {}};
    scene.timers().After(1.0, log.Recorder());
    RunFrames(scene, 100, c.frameSeconds);
    EXPECT_EQ(log.frames, (std::vector<std::int64_t>{c.expectedFrame})) << c.frameSeconds;
  }
}

TEST(Timer, RepeatingTimerFirstTicksOnePeriodAfterItStarts) {
  Scene scene;
  FrameLog log{scene, {}};
  RunFrames(scene, 5);  // start mid-run, not at time 0
  scene.timers().Every(0.5, log.Recorder(), TimeKind::Scaled, 3);
  RunFrames(scene, 200);
  // 30 frames a period, counted from frame 5. The 200 frames have room for six ticks, so the limit
  // of 3 is what ends the list.
  EXPECT_EQ(log.frames, (std::vector<std::int64_t>{35, 65, 95}));
}

TEST(Timer, TimeScaleZeroStopsScaledTimersButNotRealtimeOnes) {
  Scene scene;
  int scaled = 0, realtime = 0, scaledFrames = 0, realFrames = 0;
  scene.timers().After(0.5, [&] { ++scaled; });
  scene.timers().After(
      0.5, [&] { ++realtime; }, TimeKind::Realtime);
  scene.timers().EveryFrame([&] { ++scaledFrames; });
  scene.timers().EveryFrame([&] { ++realFrames; }, TimeKind::Realtime);
  scene.clock().SetTimeScale(0);
  RunFrames(scene, 60);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(realtime, 1);
  EXPECT_EQ(scaledFrames, 0);
  EXPECT_EQ(realFrames, 60);
  scene.clock().SetTimeScale(1);
  // The frozen 60 frames count for nothing: the full 0.5 s, 30 frames, is still to run.
  RunFrames(scene, 30);
  EXPECT_EQ(scaled, 1);
}

TEST(Timer, DisposingAGroupCancelsEverythingInIt) {
  Scene scene;
  int fired = 0;
  TimerGroup group(scene.timers());
  group.After(0.1, [&] { ++fired; });
  group.Every(0.1, [&] { ++fired; });
  group.EveryFrame([&] { ++fired; });
  group.EveryNFrames(
      3, [&] { ++fired; }, TimeKind::Realtime);
  EXPECT_EQ(group.activeCount(), 4u);
  group.Dispose();
  EXPECT_EQ(group.activeCount(), 0u);
  EXPECT_EQ(scene.timers().activeCount(), 0u);
  RunFrames(scene, 60);
  EXPECT_EQ(fired, 0);
}

TEST(Timer, CallbacksMayCancelThemselvesOthersAndStartNewTimers) {
  Scene scene;
  std::vector<int> order;
  TimerId self{}, victim{};
  self = scene.timers().Every(0.1, [&] {
    order.push_back(1);
    scene.timers().Cancel(self);
    scene.timers().Cancel(victim);
    scene.timers().After(0.0, [&] { order.push_back(3); });  // not in the frame it was made
  });
  victim = scene.timers().After(0.1, [&] { order.push_back(2); });
  // 0.1 s is 6 frames, so both timers are due on the last of these; the first cancels the second
  // before its turn.
  RunFrames(scene, 6);
  EXPECT_EQ(order, (std::vector<int>{1}));
  RunFrames(scene, 1);
  EXPECT_EQ(order, (std::vector<int>{1, 3}));
  EXPECT_EQ(scene.timers().activeCount(), 0u);
}

TEST(Timer, EveryNFramesAndLongDelaysBeyondOneWheelTurn) {
  Scene scene;
  FrameLog every3{scene, {}};
  FrameLog late{scene, {}};
  scene.timers().EveryNFrames(3, every3.Recorder());
  scene.timers().After(10.0, late.Recorder());  // more than one 4 s turn of the wheel
  RunFrames(scene, 9);
  EXPECT_EQ(every3.frames, (std::vector<std::int64_t>{3, 6, 9}));
  // 10 s is two turns and 2 s, so a timer that ignored the turns would fire on frame 120 instead
  // of 600.
  RunFrames(scene, 600);
  EXPECT_EQ(late.frames, (std::vector<std::int64_t>{600}));
}

TEST(Timer, AHugeFrameFiresARepeatingTimerOnlyOnce) {
  Scene scene;
  int n = 0;
  scene.clock().maximumDeltaTime = 100.0f;
  scene.timers().Every(0.01, [&] { ++n; });
  // 500 periods pass in this one step, yet the callback runs once; the next frame, longer than
  // 0.01 s, brings the second call.
  scene.Tick(5.0);
  EXPECT_EQ(n, 1);
  scene.Tick(kFrame);
  EXPECT_EQ(n, 2);
}
