#pragma once

#include "core/common/ETowerType.h"
#include "core/common/StaticInstance.h"

namespace gorvo {

// The tower slots of the battlefield as the building manager drives them at the start and end of
// a day. The towers publish one component as this (the one holding the ordered slots); without
// one the day is played with no towers.
class TowerSlots : public StaticInstance<TowerSlots> {
 public:
  // Slots in the scene; slot index i is the run record's slot number i + 1.
  virtual int SlotCount() const = 0;
  // Every slot's tower is taken away; the slots stay.
  virtual void ClearTower() = 0;
  // A fresh tower of `type` at `level` (the run's owned count, >= 1) stands on slot index `slot`.
  // None, a slot index outside 0 ... SlotCount() - 1 or a type without a tower template leaves
  // the slot empty (the last two with a log line).
  virtual void SpawnTower(int slot, ETowerType type, int level) = 0;
};

}  // namespace gorvo
