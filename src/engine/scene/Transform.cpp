/*
 * Derives world values by recursing up the parent chain on each request and caches nothing, so a
 * local setter has nothing to invalidate. World setters go the other way, converting through the
 * parent into local values. SetParent and DetachFromParent keep parent_ and the parent's children_
 * in step.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace gorvo::engine {

// The right-hand map acts first: a move by (10, 0) times a scale of 2 takes (1, 0) to (2, 0) and
// then to (12, 0).
Affine2D Affine2D::operator*(const Affine2D& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2D Affine2D::Inverse() const {
  const float det = a * d - b * c;
  // A zero scale on either axis ends here, and so does a uniform one below about 1e-6.
  // WorldToLocal then hands points back unchanged.
  if (std::fabs(det) < 1e-12f) return {};
  const float inv = 1.0f / det;
  Affine2D r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
  // The offset has to be undone in the inverted axes: for scale 2 and tx 10, a is 0.5 and tx
  // becomes -5, so 12 maps back to 1.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

Affine2D Affine2D::TRS(Vec2 t, float degrees, Vec2 s) {
  const float r = degrees * kDegToRad;
  // Most objects never turn; sin(+-0) is +-0 and cos(0) is 1, so the result is the same.
  const float cs = r == 0.0f ? 1.0f : std::cos(r);
  const float sn = r == 0.0f ? r : std::sin(r);
  // Scales first, then turns, then moves: with 90 degrees and scale (2, 1), the point (1, 0) lands
  // at (0, 2) from t.
  return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Affine2D Transform::LocalToWorld() const {
  const Affine2D local = Affine2D::TRS(localPosition_.xy(), localRotation_, {localScale_.x, localScale_.y});
  return parent_ ? parent_->LocalToWorld() * local : local;
}

Vec3 Transform::position() const {
  if (!parent_) return localPosition_;
  const Vec2 p = parent_->LocalToWorld().Apply(localPosition_.xy());
  return {p, parent_->WorldZ() + localPosition_.z};
}

float Transform::WorldZ() const { return parent_ ? parent_->WorldZ() + localPosition_.z : localPosition_.z; }

void Transform::SetPosition(Vec3 world) {
  if (!parent_) {
    localPosition_ = world;
    return;
  }
  const Vec2 p = parent_->WorldToLocal().Apply(world.xy());
  localPosition_ = {p, world.z - parent_->WorldZ()};
}

float Transform::rotationZ() const { return parent_ ? parent_->rotationZ() + localRotation_ : localRotation_; }

void Transform::SetRotationZ(float worldDegrees) {
  // Angles are not wrapped: a world angle of 10 under a parent at 350 is stored as -340.
  localRotation_ = parent_ ? worldDegrees - parent_->rotationZ() : worldDegrees;
}

Vec3 Transform::lossyScale() const { return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_; }

Vec3 Transform::TransformPoint(Vec3 local) const { return {LocalToWorld().Apply(local.xy()), WorldZ() + local.z}; }

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  return {WorldToLocal().Apply(world.xy()), world.z - WorldZ()};
}

// Uses only the summed angles, so scale does not change the vector's length.
Vec2 Transform::TransformDirection(Vec2 local) const { return Rotate(local, rotationZ()); }
Vec2 Transform::InverseTransformDirection(Vec2 world) const { return Rotate(world, -rotationZ()); }

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

bool Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return true;
  if (newParent && newParent->IsChildOf(*this)) {
    Log::Error("SetParent: '{}' cannot be parented under its own descendant", owner_->name());
    return false;
  }
  // Read before detaching, as these values still depend on the old parent.
  const Vec3 worldPos = position();
  const float worldRot = rotationZ();
  const Vec3 worldScale = lossyScale();
  DetachFromParent();
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotationZ(worldRot);
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    // Under a parent of scale 4, a world scale of 2 is stored as 0.5. On an axis where the
    // parent's scale is practically zero, the world value is stored undivided.
    auto safeDiv = [](float v, float by) { return std::fabs(by) > 1e-12f ? v / by : v; };
    localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
  }
  // Called last, when both ends of the link and the local values are settled.
  owner_->OnParentChanged();
  return true;
}

// Leaves the local values alone and does not notify the owner; from here on they count as world
// values.
void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // Clamped after the removal, so the index refers to the list without this child: in A, B, C,
  // moving A to 1 gives B, A, C, and 99 puts it last.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

Transform* Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->owner_->name() != head) continue;
    if (slash == std::string_view::npos) return child;
    // Siblings may share a name, so a failed descent moves on to the next match instead of giving
    // up.
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace gorvo::engine
