#pragma once

#include <functional>
#include <string_view>

#include "core/common/EItemInGame.h"
#include "core/common/GameFlow.h"
#include "core/common/GameState.h"
#include "core/common/StaticInstance.h"
#include "engine/base/Vector.h"
#include "engine/time/Routine.h"

namespace gorvo {

class Enemy;

// The game-flow state machine: starts a battle, starts and ends each day, runs the day timer on
// the one-second tick, turns enemy deaths into kills and drops, routes pickups, ends the run
// and brings the player home. The run's numbers belong to the GamePlayManager. It hears what the
// layers below announce (an enemy's death, a pickup's arrival, a building's fall, the day
// cleared) from Init on.
class GameManager : public StaticInstance<GameManager, GameFlow> {
 public:
  static constexpr float kEndOfDayWaitSeconds = 3.0f;
  static constexpr float kReturnStepSeconds = 0.1f;

  GameState State = GameState::MainUi;
  bool PlayFirstLogin = true;
  float enemyMaxScale = 2.5f;

  int CurrentWave() const;
  int CurrentCoinCount() const;
  int CurrentKillCount() const;
  int TimeLeft() const { return timeLeft_; }
  int WaveCoin() const { return waveCoin_; }
  bool FirstGame() const { return firstGame_; }
  int MaxMapTime() const;
  float GetHPMultiple() const;
  float GetDamageMultiple() const;

  GameState CurrentState() const override { return State; }

  void Init();
  void StartGame();
  // Starts the next day of the run in progress; without a run it does nothing (logged).
  void StartWave();
  void SetState(GameState state) override { State = state; }
  // Starts the end-of-day sequence; ending the run or going home during its wait cancels it.
  void EndWave();
  void EndGame() override;
  void ReturnHome();
  void OnEnemyDie(Enemy* enemy);
  void DropCoin(engine::Vec3 position, int count);
  void ReceiveItem(EItemInGame type, int value);
  void Vibrate() override;
  void ShowAdsReward(std::function<void()> onComplete, std::string_view placement);
  void ShowInterAds(std::function<void()> onDone, std::string_view placement);

 protected:
  void OnDisable() override;

 private:
  void OnTick();
  engine::Routine EndOfDay();
  engine::Routine ReturnRoutine();

  void Listen();
  void StopEndOfDay();

  engine::RoutineId endOfDay_{};
  int timeLeft_ = 0;
  int waveCoin_ = 0;
  bool firstGame_ = false;
  bool ending_ = false;
};

}  // namespace gorvo
