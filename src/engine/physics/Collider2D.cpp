#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace gorvo::engine {

Shape2D ColliderShape::ToWorld(const Transform& transform) const {
  // A root's world values are its local ones, read inline: the world reads thousands a step.
  const bool root = transform.parent() == nullptr;
  const Vec3 s = root ? transform.localScale() : transform.lossyScale();
  Vec2 center;
  if (offset != Vec2{})
    center = transform.TransformPoint(Vec3(offset)).xy();
  else
    center = root ? transform.localPosition().xy() : transform.position().xy();
  if (kind == Shape2D::Kind::Circle) return Shape2D::Circle(center, size.x * std::max(std::fabs(s.x), std::fabs(s.y)));
  const float degrees = root ? transform.localRotationZ() : transform.rotationZ();
  return Shape2D::Box(center, {size.x * std::fabs(s.x), size.y * std::fabs(s.y)}, degrees);
}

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

void Collider2D::Changed() {
  if (world_) world_->Refresh(*this);
}

}  // namespace gorvo::engine
