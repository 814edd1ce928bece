#include "pickups/LightningTrail.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace gorvo {

void LightningTrail::SetLine(engine::Vec3 startPos, engine::Vec3 end) {
  endPos = end;
  const engine::Vec2 span = (end - startPos).xy();
  transform().SetPosition(engine::Vec3::Lerp(startPos, end, 0.5f));
  transform().SetRotationZ(std::atan2(span.y, span.x) * engine::kRadToDeg);
  if (engine::SpriteRenderer* sprite = spr.Get()) sprite->SetSize({span.Magnitude(), sprite->size().y});
}

}  // namespace gorvo
