#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Vector.h"

namespace gorvo::engine {

class GameObject;

// 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyLinear(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2D operator*(const Affine2D& o) const;  // this after o
  Affine2D Inverse() const;                     // identity when singular
  static Affine2D TRS(Vec2 t, float degrees, Vec2 s);
};

// Position (with a z kept for data), rotation about z in degrees and scale, relative to the
// parent. World values are derived on demand: hierarchies here are shallow.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  float localRotationZ() const { return localRotation_; }
  void SetLocalRotationZ(float degrees) { localRotation_ = degrees; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }

  Vec3 position() const;
  void SetPosition(Vec3 world);
  float rotationZ() const;
  void SetRotationZ(float worldDegrees);
  // Product of the scales up the chain (exact without rotated non-uniform parents).
  Vec3 lossyScale() const;

  void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec2 TransformDirection(Vec2 local) const;  // rotation only
  Vec2 InverseTransformDirection(Vec2 world) const;
  Vec2 right() const { return TransformDirection({1, 0}); }
  Vec2 up() const { return TransformDirection({0, 1}); }

  Affine2D LocalToWorld() const;
  Affine2D WorldToLocal() const { return LocalToWorld().Inverse(); }

  Transform* parent() const { return parent_; }
  // Keeps the world pose when worldPositionStays. Refuses (and logs) a parent that is this
  // transform or one of its descendants.
  bool SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_[static_cast<size_t>(i)]; }
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  Transform* Find(std::string_view childName) const;  // direct children; "a/b" walks a path
  bool IsChildOf(const Transform& ancestor) const;    // true for itself too

 private:
  friend class GameObject;
  friend class Scene;
  void DetachFromParent();
  // position().z without the plane's maps: z only adds up the chain.
  float WorldZ() const;

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{};
  float localRotation_ = 0.0f;
  Vec3 localScale_{1, 1, 1};
};

}  // namespace gorvo::engine
