#include "core/TimerSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/common/Constant.h"
#include "engine/scene/Scene.h"

namespace gorvo {
namespace {

struct FrameRate {
  double fps;
  float timeScale;
};

// Frame numbers on which the one-second tick fired, over `frames` frames.
std::vector<std::int64_t> TickFrames(const FrameRate& rate, int frames) {
  engine::Scene scene;
  scene.CreateObject("TimerSystem")->AddComponent<TimerSystem>();
  scene.clock().SetTimeScale(rate.timeScale);
  std::vector<std::int64_t> ticks;
  scene.events().Subscribe(Constant::TIMER_TICK_EVENT, &ticks, [&] { ticks.push_back(scene.clock().frameCount()); });
  for (int i = 0; i < frames; ++i) scene.Tick(1.0 / rate.fps);
  return ticks;
}

class TimerSystemFrameRate : public ::testing::TestWithParam<FrameRate> {};

// A second is full on the first frame whose end reaches it: frame ceil(k x fps / scale) for the
// k-th second. Summed float frame times would come a frame late at some of these rates.
TEST_P(TimerSystemFrameRate, TheTickComesOnTheFrameItsSecondIsFull) {
  const FrameRate rate = GetParam();
  const double framesPerScaledSecond = rate.fps / rate.timeScale;
  const std::vector<std::int64_t> ticks = TickFrames(rate, static_cast<int>(3 * framesPerScaledSecond) + 1);
  std::vector<std::int64_t> expected;
  for (int k = 1; k <= 3; ++k)
    expected.push_back(static_cast<std::int64_t>(std::ceil(k * framesPerScaledSecond - 1e-9)));
  EXPECT_EQ(ticks, expected);
}

// The pause after a death keeps the game going for one real second, whatever the time scale.
TEST_P(TimerSystemFrameRate, TheRealTimeWaitBeforeAPauseEndsOnTheFrameItsSecondIsFull) {
  const FrameRate rate = GetParam();
  engine::Scene scene;
  auto* timers = scene.CreateObject("TimerSystem")->AddComponent<TimerSystem>();
  scene.clock().SetTimeScale(rate.timeScale);
  std::int64_t calledOn = 0;
  timers->StopTimeScale(1.0f, [&] { calledOn = scene.clock().frameCount(); });
  while (calledOn == 0 && scene.clock().frameCount() < 1000) scene.Tick(1.0 / rate.fps);
  EXPECT_EQ(calledOn, static_cast<std::int64_t>(std::ceil(rate.fps - 1e-9)));
  EXPECT_EQ(scene.clock().timeScale(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Rates, TimerSystemFrameRate,
                         ::testing::Values(FrameRate{60, 1}, FrameRate{30, 1}, FrameRate{144, 1}, FrameRate{59.94, 1},
                                           FrameRate{50.5, 1}, FrameRate{7, 1}, FrameRate{60, 0.5f}));

TEST(TimerSystem, WaitsOnTimersOfItsOwnThatGoWhenItIsDisabled) {
  engine::Scene scene;
  engine::GameObject* object = scene.CreateObject("TimerSystem");
  auto* timers = object->AddComponent<TimerSystem>();
  scene.Tick(1.0 / 60);  // start-up begins: the launch loading waits too
  const size_t tweens = scene.tweens().activeCount();
  const size_t pending = scene.timers().activeCount();
  bool loaded = false, paused = false;
  timers->LoadingScene(2.0f, [&] { loaded = true; });
  timers->StopTimeScale(1.0f, [&] { paused = true; });
  EXPECT_EQ(scene.tweens().activeCount(), tweens) << "no tween of nothing to wait on";
  EXPECT_EQ(scene.timers().activeCount(), pending + 2);
  object->SetActive(false);
  EXPECT_EQ(scene.timers().activeCount(), pending) << "every wait of the timer system goes with it";
  for (int i = 0; i < 180; ++i) scene.Tick(1.0 / 60);
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(paused);
}

}  // namespace
}  // namespace gorvo
