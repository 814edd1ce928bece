#pragma once

#include "combat/pooling/PoolingObject.h"
#include "engine/base/Vector.h"
#include "engine/scene/Object.h"

namespace gorvo::engine {
class SpriteRenderer;
class TrailRenderer;
}  // namespace gorvo::engine

namespace gorvo {

// A streak that flies straight, then stays where it stopped while its trail fades out.
class PhotonTrail : public PoolingObject {
 public:
  float trailTime = 5.0f;  // seconds from arrival to despawn; the trail's own time should be shorter
  engine::Ref<engine::TrailRenderer> trail;
  engine::Ref<engine::SpriteRenderer> head;  // optional glow at the front, shown only in flight

  // Turns along dir and moves by dir * maxDistance at `speed` world units per second (linear),
  // from where it stands.
  void Shot(engine::Vec3 dir, float speed, float maxDistance);

 private:
  void ShowHead(bool show);
};

}  // namespace gorvo
