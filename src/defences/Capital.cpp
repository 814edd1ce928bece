/*
 * Adds scene-wide events to the common Building behaviour, so the screen and the game flow follow
 * the Capital without holding it. The base class runs first in each override, and the timer group
 * carries the one pending stop of the hit warning.
 */
#include "defences/Capital.h"

#include <any>

#include "core/common/Constant.h"
#include "core/common/EBuildingType.h"
#include "core/common/GameFlow.h"
#include "engine/scene/Scene.h"
#include "spawning/EnemyWarning.h"

namespace gorvo {

void Capital::Awake() { disposables.Bind(scene().timers()); }

void Capital::InitBuilding(BuildingConfig& config, const IngameData& run, const IRunContext& context) {
  Building::InitBuilding(config, run, context);
  // The battle screen shows the hit points the day starts with.
  scene().events().Emit(Constant::ON_CAPITAL_TAKE_DAMAGE);
}

void Capital::TakeDamage(float value, engine::Vec2 hitPos) {
  if (CurrentGameState() != GameState::Gameplay || !configBuilding) return;
  Building::TakeDamage(value, hitPos);
  engine::EventBus& events = scene().events();
  events.Emit(Constant::CAPITAL_HIT, std::any(hitPos));
  events.Emit(Constant::START_HIT_WARNING);
  // Each hit replaces the pending stop: hits at 0 s and 1.5 s end the warning once, at 3.5 s.
  disposables.Dispose();
  disposables.After(kHitWarningSeconds, [this] { scene().events().Emit(Constant::STOP_HIT_WARNING); });
  events.Emit(Constant::ON_CAPITAL_TAKE_DAMAGE);
}

void Capital::Die() {
  // Several blows may land in the frame it falls: it falls once.
  if (!isAlive) return;
  Building::Die();
  scene().events().Emit(Constant::BUILDING_FELL, std::any(EBuildingType::Capital));
}

void Capital::HideWarning() {
  if (EnemyWarning* warning = enemyWarning.Get()) warning->Hide();
}

void Capital::OnDisable() {
  Building::OnDisable();
  // A pending stop means the warning is still on. Its timer is dropped here, so the stop is sent
  // now or the warning would stay.
  if (disposables.activeCount() == 0) return;
  disposables.Dispose();
  scene().events().Emit(Constant::STOP_HIT_WARNING);
}

}  // namespace gorvo
