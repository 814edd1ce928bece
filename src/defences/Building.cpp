#include "defences/Building.h"

#include <any>

#include "core/common/Constant.h"
#include "core/common/GameFlow.h"
#include "engine/scene/Scene.h"

namespace gorvo {

void Building::TakeDamage(float value, engine::Vec2 hitPos) {
  ++hitsTaken_;
  lastHitValue_ = value;
  lastHitPos_ = hitPos;
  // The attack warning points the player at where the Capital is being hit.
  if (type == EBuildingType::Capital && CurrentGameState() == GameState::Gameplay)
    scene().events().Emit(Constant::CAPITAL_HIT, std::any(hitPos));
}

void Building::Fall() {
  if (!isAlive) return;
  isAlive = false;
  scene().events().Emit(Constant::BUILDING_FELL, std::any(type));
}

}  // namespace gorvo
