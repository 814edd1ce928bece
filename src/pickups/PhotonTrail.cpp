/*
 * Flies a streak in a straight line at constant speed, hides its head at the end and despawns it
 * `trailTime` later, so the ribbon outlasts the head.
 */
#include "pickups/PhotonTrail.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scene.h"

namespace gorvo {

void PhotonTrail::Shot(engine::Vec3 dir, float speed, float maxDistance) {
  if (engine::TrailRenderer* ribbon = trail.Get()) ribbon->Clear();
  // The streak faces where it flies.
  if (dir.xy().SqrMagnitude() > 0.0f) transform().SetRotationZ(std::atan2(dir.y, dir.x) * engine::kRadToDeg);
  ShowHead(true);
  scene()
      .tweens()
      .Move(*gameObject(), transform().position() + dir * maxDistance, speed)
      .SetSpeedBased()
      .SetEase(engine::Ease::Linear)
      .OnComplete([this] {
        ShowHead(false);
        disposable.Dispose();
        disposable.After(trailTime, [this] { Despawn(); });
      });
}

void PhotonTrail::ShowHead(bool show) {
  if (engine::SpriteRenderer* glow = head.Get()) glow->SetEnabled(show);
}

}  // namespace gorvo
