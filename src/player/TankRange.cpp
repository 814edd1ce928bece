/*
 * Builds the enemy layer mask on each call and hands it to the target search, centred on this
 * object's position.
 */
#include "player/TankRange.h"

#include "combat/TargetSearch.h"
#include "core/common/Constant.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace gorvo {

engine::GameObject* TankRange::GetTarget() const {
  const engine::LayerMask enemies = scene().physics().layers().GetMask({Constant::LAYER_ENEMY});
  return Helper::GetInRangeTarget(transform().position(), static_cast<float>(MaxRangeCheck), enemies);
}

}  // namespace gorvo
