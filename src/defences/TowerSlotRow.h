#pragma once

#include <vector>

#include "defences/TowerSlots.h"
#include "engine/base/Vector.h"
#include "engine/scene/Object.h"

namespace gorvo::engine {
class Scene;
}

namespace gorvo {

class TowerBaseGround;

// The battlefield's tower slots in their order (index i is the run record's slot i + 1), as the
// building manager drives them: each day's towers are made here from the registered tower
// templates (TowerTemplates) and the tower table's row for their level.
class TowerSlotRow : public TowerSlots {
 public:
  static constexpr const char* kPadSprite = "tower_slot";
  static constexpr engine::Vec2 kPadSize{1.6f, 1.1f};

  std::vector<engine::Ref<TowerBaseGround>> lstTowerSlot;

  int SlotCount() const override { return static_cast<int>(lstTowerSlot.size()); }
  void ClearTower() override;
  // A slot already holding a tower gives it up first.
  void SpawnTower(int slot, ETowerType type, int level) override;

  // A row of slots at `points`, each an empty pad on the ground.
  static TowerSlotRow* Build(engine::Scene& scene, const std::vector<engine::Vec2>& points);
};

}  // namespace gorvo
