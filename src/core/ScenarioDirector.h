#pragma once

#include "core/BattleScene.h"
#include "core/Scenario.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "engine/time/TimerScheduler.h"

namespace gorvo {

// Stages a scenario on a battle scene: once the managers have started up it opens a fresh run at
// the scenario's day with its barriers bought, starts the day (without its own packs unless
// runDay), places the player and the camera, then brings each enemy entry at its time.
class ScenarioDirector : public engine::Component {
 public:
  ScenarioDirector(Scenario scenario, BattleScene battle);

  bool staged() const { return staged_; }  // the day has started

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine Stage();
  void StartDay();
  void Bring(const ScenarioEnemy& entry);

  Scenario scenario_;
  BattleScene battle_;
  engine::TimerGroup deaths_;
  bool staged_ = false;
};

}  // namespace gorvo
