/*
 * Spawns a lightning sprite and stretches it between two points. DrawLightning creates it at
 * `spawnAt`, then SetLine moves it to the midpoint, so the spawn position does not last.
 */
#include "pickups/LightningTrail.h"

#include <cmath>

#include "combat/SpawnHelpers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace gorvo {

void LightningTrail::SetLine(engine::Vec3 startPos, engine::Vec3 end) {
  endPos = end;
  const engine::Vec2 span = (end - startPos).xy();
  transform().SetPosition(engine::Vec3::Lerp(startPos, end, 0.5f));
  transform().SetRotationZ(std::atan2(span.y, span.x) * engine::kRadToDeg);
  // From (0, 0) to (3, 4) the width is 5; the height is kept.
  if (engine::SpriteRenderer* sprite = spr.Get()) sprite->SetSize({span.Magnitude(), sprite->size().y});
}

LightningTrail* DrawLightning(const engine::Prefab& prefab, engine::Vec3 spawnAt, engine::Vec3 from, engine::Vec3 to) {
  if (!prefab) return nullptr;
  LightningTrail* line = Helper::SpawnEffect<LightningTrail>(prefab, spawnAt, nullptr, 1.0f);
  if (line) line->SetLine(from, to);
  return line;
}

}  // namespace gorvo
