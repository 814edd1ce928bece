#include "defences/Building.h"

namespace gorvo {

void Building::TakeDamage(float value, engine::Vec2 hitPos) {
  ++hitsTaken_;
  lastHitValue_ = value;
  lastHitPos_ = hitPos;
}

}  // namespace gorvo
