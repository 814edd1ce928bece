#pragma once

#include "defences/Building.h"
#include "engine/scene/Object.h"
#include "engine/time/TimerScheduler.h"

namespace gorvo {

class EnemyWarning;

// The building the run is fought for. It takes hits only while the day is played; each one
// points the attack warning at it (Constant::CAPITAL_HIT), starts the battle screen's hit
// warning and tells the screen its hit points (ON_CAPITAL_TAKE_DAMAGE). Its fall is announced
// once (BUILDING_FELL), and the game flow ends the run.
class Capital : public Building {
 public:
  static constexpr float kHitWarningSeconds = 2.0f;  // the hit warning stops this long after the last hit

  engine::Ref<EnemyWarning> enemyWarning;  // hidden at the end of a day
  engine::TimerGroup disposables;          // the pending stop of the hit warning

  void InitBuilding(BuildingConfig& config, const IngameData& run, const IRunContext& context) override;
  void TakeDamage(float value, engine::Vec2 hitPos) override;
  void Die() override;
  void HideWarning();
  // The run is over: the record is let go before the run controller deletes it.
  void ReleaseRecord() { configBuilding = nullptr; }

 protected:
  void Awake() override;
  void OnDisable() override;
};

}  // namespace gorvo
