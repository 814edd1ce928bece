/*
 * Finds a weapon's target with one overlap query followed by a scan for the smallest squared
 * distance, reusing hits_ as the query's buffer between calls.
 */
#include "player/weapons/WeaponRange.h"

#include "core/common/Constant.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace gorvo {

engine::GameObject* WeaponRange::GetTarget() {
  engine::PhysicsWorld& world = scene().physics();
  const engine::Vec3 at = transform().position();
  if (world.OverlapCircleAll(at.xy(), Range, world.layers().GetMask({Constant::LAYER_ENEMY}), hits_) == 0)
    return nullptr;
  engine::GameObject* best = nullptr;
  float bestDistance = Range * Range;
  for (engine::Collider2D* hit : hits_) {
    const float d = (hit->transform().position() - at).SqrMagnitude();
    if (d < bestDistance) {
      bestDistance = d;
      best = hit->gameObject();
    }
  }
  // A collider can touch the circle while its object's position lies outside: at Range 2, a
  // position 2.3 away gives 5.29, not below 4. With no position inside, the first hit listed is
  // returned.
  return best ? best : hits_.front()->gameObject();
}

}  // namespace gorvo
