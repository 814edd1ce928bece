#pragma once

#include "engine/base/Vector.h"
#include "pickups/AnimationEffect.h"

namespace gorvo::engine {
struct Prefab;
}

namespace gorvo {

// A lightning sprite stretched between two points: placed at their midpoint, its x axis along
// the line and its drawn width the distance, so one frame set serves every length.
class LightningTrail : public AnimationEffect {
 public:
  engine::Vec3 endPos;  // the far end, kept for re-anchoring from a moving start

  void SetLine(engine::Vec3 startPos, engine::Vec3 end);
  void SetLine(engine::Vec3 startPos) { SetLine(startPos, endPos); }
};

// A lightning of `prefab` spawned at `spawnAt` and drawn from `from` to `to`; null without a
// template (or when it is no LightningTrail).
LightningTrail* DrawLightning(const engine::Prefab& prefab, engine::Vec3 spawnAt, engine::Vec3 from, engine::Vec3 to);

}  // namespace gorvo
