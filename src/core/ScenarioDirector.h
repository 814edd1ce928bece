#pragma once

#include <cstddef>
#include <vector>

#include "core/BattleScene.h"
#include "core/Scenario.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/time/TimerScheduler.h"

namespace gorvo {

class Enemy;

// Stages a scenario on a battle scene: once the managers have started up it opens a fresh run at
// the scenario's day with its barriers and traps bought and its towers owned and placed, starts
// the day (without its own packs unless runDay), places the player and the camera, then brings
// each enemy entry and casts each zone at its time.
class ScenarioDirector : public engine::Component {
 public:
  ScenarioDirector(Scenario scenario, BattleScene battle);

  bool staged() const { return staged_; }  // the day has started

 protected:
  void Awake() override;
  void Start() override;

 private:
  // An enemy entry or a zone, at its time.
  struct Cue {
    float at;
    bool zone;
    std::size_t index;
  };

  engine::Routine Stage();
  void StartDay();
  void ArmTheHero();
  void Bring(std::size_t entry);
  void StartZone(std::size_t zone);
  void CastZone(std::size_t zone);

  Scenario scenario_;
  BattleScene battle_;
  std::vector<Cue> cues_;                         // in time order, entries before zones of one time
  std::vector<engine::Ref<Enemy>> firstOfEntry_;  // by entry: the first enemy it brought (the caster)
  engine::TimerGroup timers_;
  bool staged_ = false;
};

}  // namespace gorvo
