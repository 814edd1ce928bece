#pragma once

#include "engine/base/Vector.h"
#include "pickups/AnimationEffect.h"

namespace gorvo {

// A lightning sprite stretched between two points: placed at their midpoint, its x axis along
// the line and its drawn width the distance, so one frame set serves every length.
class LightningTrail : public AnimationEffect {
 public:
  engine::Vec3 endPos;  // the far end, kept for re-anchoring from a moving start

  void SetLine(engine::Vec3 startPos, engine::Vec3 end);
  void SetLine(engine::Vec3 startPos) { SetLine(startPos, endPos); }
};

}  // namespace gorvo
