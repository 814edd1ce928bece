/*
 * Swaps a barrier between standing wall and rubble as it is set up and as it dies.
 */
#include "defences/Barrier.h"

#include "engine/scene/GameObject.h"

namespace gorvo {

void Barrier::InitBuilding(BuildingConfig& config, const IngameData& run, const IRunContext& context) {
  gameObject()->SetActive(true);
  ShowRubble(false);
  // Comes last because at 0 hit points it calls Die, which must hide the wall and show the rubble
  // again.
  Building::InitBuilding(config, run, context);
}

void Barrier::Die() {
  if (!isAlive) return;
  isAlive = false;
  DeactiveBuilding();
  ShowRubble(true);
}

void Barrier::ShowRubble(bool shown) {
  if (engine::GameObject* remains = rubble.Get()) remains->SetActive(shown);
}

}  // namespace gorvo
