#pragma once

#include "defences/Building.h"
#include "engine/scene/Object.h"

namespace gorvo::engine {
class GameObject;
}

namespace gorvo {

// A wall in front of the Capital. It stands each day its record has hit points; when it falls
// it is gone until the next day, leaving its rubble where it stood.
class Barrier : public Building {
 public:
  engine::Ref<engine::GameObject> rubble;  // beside the barrier's object, not under it

  // Shown (its rubble cleared), then initialised.
  void InitBuilding(BuildingConfig& config, const IngameData& run, const IRunContext& context) override;
  // Once: put away, its rubble left.
  void Die() override;
  void ShowRubble(bool shown);
};

}  // namespace gorvo
