#pragma once

#include <cstdint>
#include <functional>

#include "core/common/GameState.h"
#include "core/common/StaticInstance.h"
#include "core/common/TimeControl.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/time/TimerScheduler.h"

namespace gorvo {

// The game's clock and start-up sequencer: a one-second tick of scaled time, the per-frame
// update that drives the spawner and the pools, pause and resume of the time scale, and the
// loading screen. Runs before every other component each frame. The tick counts whole clock
// ticks (engine::Clock::deltaTicks), so it comes on the exact frame at any frame rate: summed
// float frame times fall short (sixty of 1/60 s make less than a second).
class TimerSystem : public StaticInstance<TimerSystem, TimeControl> {
 public:
  static constexpr float kLaunchLoadingSeconds = 7.0f;

  std::int64_t tcount = 0;  // scaled clock ticks towards the next one-second tick
  bool bannerOn = false;
  bool firstOpen = true;
  engine::Ref<engine::GameObject> startScene;  // the loading screen
  engine::Ref<engine::GameObject> gdprPopup;   // the one-time consent popup
  engine::Ref<engine::GameObject> loadingBar;  // its x scale runs from 0 to 1
  GameState cachedGS = GameState::MainUi;

  int ExecutionOrder() const override { return -1000; }

  void LoadingScene(float timeLoad, std::function<void()> actionComplete) override;
  void StopTimeScale() override;
  void StopTimeScale(float t, std::function<void()> callBack) override;
  void ReturnTimeScale() override;
  void WaitOneFrame(std::function<void()> callBack);
  void WaitToGame(std::function<void()> callBack);
  bool IsNormalGame() const;
  // Every manager has had its start-up turn.
  bool startedUp() const { return startedUp_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override { delays_.Dispose(); }

 private:
  engine::Routine StartUp();
  engine::Routine RunAtEndOfFrame(std::function<void()> callBack);
  engine::Routine RunWhenNormalGame(std::function<void()> callBack);
  void Tick();
  void OnLaunchLoaded();

  engine::TimerGroup delays_;  // the real-time waits of LoadingScene and StopTimeScale
  bool startedUp_ = false;
};

}  // namespace gorvo
