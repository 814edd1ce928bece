#pragma once

#include <functional>

#include "core/common/GameState.h"
#include "core/common/StaticInstance.h"
#include "core/common/TimeControl.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace gorvo {

// The game's clock and start-up sequencer: a one-second tick of scaled time, the per-frame
// update that drives the spawner and the pools, pause and resume of the time scale, and the
// loading screen. Runs before every other component each frame.
class TimerSystem : public StaticInstance<TimerSystem, TimeControl> {
 public:
  static constexpr float kLaunchLoadingSeconds = 7.0f;

  float tcount = 0.0f;
  bool bannerOn = false;
  bool firstOpen = true;
  engine::Ref<engine::GameObject> startScene;  // the loading screen
  engine::Ref<engine::GameObject> gdprPopup;   // the one-time consent popup
  engine::Ref<engine::GameObject> loadingBar;  // its x scale runs from 0 to 1
  GameState cachedGS = GameState::MainUi;

  int ExecutionOrder() const override { return -1000; }

  void LoadingScene(float timeLoad, std::function<void()> actionComplete) override;
  void StopTimeScale() override;
  // Keeps the game running for `t` real seconds, runs `callBack`, then pauses.
  void StopTimeScale(float t, std::function<void()> callBack);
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

 private:
  engine::Routine StartUp();
  engine::Routine RunAtEndOfFrame(std::function<void()> callBack);
  engine::Routine RunWhenNormalGame(std::function<void()> callBack);
  void Tick();
  void OnLaunchLoaded();

  bool startedUp_ = false;
};

}  // namespace gorvo
