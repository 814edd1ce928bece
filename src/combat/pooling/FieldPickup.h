#pragma once

#include "combat/pooling/PoolingObject.h"

namespace gorvo {

// A pickup lying on the field, as the pooler drives it: every frame, at the day's end, and when
// the coin cap sends a coin's value to one already lying there. IngameObject derives from it.
class FieldPickup : public PoolingObject {
 public:
  virtual void OnUpdate(float t) = 0;
  // Starts the flight to the player; a second call does nothing.
  virtual void Recevied(bool fly) = 0;
  virtual void AddValue(int val) = 0;
};

}  // namespace gorvo
