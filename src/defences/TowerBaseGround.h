#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gorvo {

class Tower;

// A tower slot on the battlefield: the pad a tower stands on for a day.
class TowerBaseGround : public engine::Component {
 public:
  engine::Ref<Tower> currentTower;

  Tower* CurrentTower() const { return currentTower.Get(); }
  // `t` stands on this slot: a child at its origin, drawn at the slot's height.
  void InitTower(Tower& t);
  // The tower goes at once (it fires no more) and its object is destroyed.
  void ClearTower();
};

}  // namespace gorvo
