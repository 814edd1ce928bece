#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/physics/Shape2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace gorvo::engine {

class PhysicsWorld;

// A collider's shape in its object's local space; the world places it by the transform.
struct ColliderShape {
  Shape2D::Kind kind = Shape2D::Kind::Circle;
  Vec2 offset;      // in local space, so it turns and scales with the object
  Vec2 size{1, 1};  // a box's width and height; a circle's radius in x

  // At the transform's world position, z rotation and lossy scale. A circle's radius grows by
  // the larger of |scale.x| and |scale.y|, so it covers the scaled circle's width.
  Shape2D ToWorld(const Transform& transform) const {
    // A root's world values are its local ones, read inline: the world reads thousands a step.
    const bool root = transform.parent() == nullptr;
    const Vec3 s = root ? transform.localScale() : transform.lossyScale();
    Vec2 center;
    if (offset != Vec2{})
      center = transform.TransformPoint(Vec3(offset)).xy();
    else
      center = root ? transform.localPosition().xy() : transform.position().xy();
    if (kind == Shape2D::Kind::Circle)
      return Shape2D::Circle(center, size.x * std::max(std::fabs(s.x), std::fabs(s.y)));
    const float degrees = root ? transform.localRotationZ() : transform.rotationZ();
    return Shape2D::Box(center, {size.x * std::fabs(s.x), size.y * std::fabs(s.y)}, degrees);
  }
};

// Base of the shapes the scene's collision world knows. A collider takes part (queries, trigger
// pairs) while it is active and enabled: it joins its scene's PhysicsWorld in OnEnable and
// leaves it in OnDisable, which always runs before a component is deleted; a collider that
// leaves ends its trigger pairs there and then, so every pair gets its exit while both
// colliders still exist.
//
// The world reads the transform (world position, z rotation, lossy scale) and the object's
// layer at each physics step and at PhysicsWorld::SyncTransforms; changes made through the
// collider's own setters (offset, size, radius, trigger flag) apply at once.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  Vec2 offset() const { return shape_.offset; }
  void SetOffset(Vec2 offset);
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);

  const ColliderShape& shape() const { return shape_; }
  // The shape in world space, from the transform as it is now (not the world's last read).
  Shape2D WorldShape() const { return shape_.ToWorld(transform()); }
  Aabb bounds() const { return WorldShape().Bounds(); }
  // The point of the shape nearest to `point`; `point` itself when it lies inside.
  Vec2 ClosestPoint(Vec2 point) const { return WorldShape().ClosestPoint(point); }

  // A collider hears nothing itself (the components beside it do), so the world skips it.
  void OnTriggerEnter2D(Collider2D&) final {}
  void OnTriggerStay2D(Collider2D&) final {}
  void OnTriggerExit2D(Collider2D&) final {}

 protected:
  Collider2D(ColliderShape shape, bool trigger) : shape_(shape), isTrigger_(trigger) {}

  void OnEnable() override;
  void OnDisable() override;
  // Still whole here: exits on their way that name it are finished before it goes.
  void OnDestroy() final;

  // For the subclasses' setters; negative sizes count as 0.
  void SetSize(Vec2 size);

 private:
  friend class PhysicsWorld;

  void Changed();

  PhysicsWorld* world_ = nullptr;  // set while the collider is in a world
  std::uint32_t proxy_ = 0;        // its slot there while world_ is set
  ColliderShape shape_;
  bool isTrigger_ = false;
};

}  // namespace gorvo::engine
