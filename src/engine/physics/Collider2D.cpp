#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace gorvo::engine {

Collider2D::~Collider2D() {
  // Only reachable when a hook re-activated an object in the middle of its destruction, so
  // OnDisable never ran; leave without callbacks, the objects around are half gone.
  if (world_) world_->Forget(*this);
}

void Collider2D::SetOffset(Vec2 offset) {
  shape_.offset = offset;
  Changed();
}

void Collider2D::SetIsTrigger(bool trigger) {
  isTrigger_ = trigger;
  Changed();
}

void Collider2D::SetSize(Vec2 size) {
  shape_.size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
  Changed();
}

void Collider2D::OnEnable() { scene().physics().Add(*this); }

void Collider2D::OnDisable() {
  if (world_) world_->Remove(*this);
}

void Collider2D::OnDestroy() { scene().physics().ColliderDestroyed(*this); }

void Collider2D::Changed() {
  if (world_) world_->Refresh(*this);
}

}  // namespace gorvo::engine
