/*
 * Converts between anchors, pivot and size on one side and the Transform's local position on the
 * other. Each setter ends in ApplyLayout, which first takes in any move made through the
 * Transform, then writes the new position and remembers it. Rectangles are derived on demand from
 * the parent chain, not stored, so rect() costs more the deeper the object is. Conversions to and
 * from the canvas go through world space.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace gorvo::engine {
namespace {
constexpr Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

void RectTransform::SetAnchorMin(Vec2 v) {
  anchorMin_ = v;
  Reapply();
}

void RectTransform::SetAnchorMax(Vec2 v) {
  anchorMax_ = v;
  Reapply();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Reapply();
}

void RectTransform::SetPivot(Vec2 v) {
  pivot_ = v;
  Reapply();
}

void RectTransform::SetSizeDelta(Vec2 v) {
  sizeDelta_ = v;
  Reapply();
}

// If 60 was written for an anchored x of 10 and a tween then moved the Transform to 65, this gives
// 15.
Vec2 RectTransform::anchoredPosition() const { return anchored_ + (transform().localPosition().xy() - written_); }

void RectTransform::SetAnchoredPosition(Vec2 v) {
  anchored_ = v;
  // Drops any pending outside move; otherwise ApplyLayout would add it to the new value.
  written_ = transform().localPosition().xy();
  Reapply();
}

RectTransform* RectTransform::parent() const {
  const Transform* up = transform().parent();
  return up ? up->gameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
  const RectTransform* up = parent();
  return up ? up->rect() : Rect{};
}

Rect RectTransform::RectIn(const Rect& parent) const {
  // Anchors 0 to 1 in a parent 400 wide with a size delta of -20 give 380; a centred pivot then
  // puts min at -190.
  const Vec2 size = Mul(anchorMax_ - anchorMin_, parent.size()) + sizeDelta_;
  const Vec2 min = -Mul(pivot_, size);
  return {min, min + size};
}

Vec2 RectTransform::AnchorReference(const Rect& parent) const {
  const Vec2 anchor = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
  return parent.PointAt(anchor);
}

Rect RectTransform::ApplyLayout(const Rect& parent) {
  anchored_ = anchoredPosition();
  const Vec2 local = AnchorReference(parent) + anchored_;
  transform().SetLocalPosition({local, transform().localPosition().z});
  written_ = local;
  return RectIn(parent);
}

// Only this object moves here; children anchored to its rectangle follow at the next canvas
// rebuild.
void RectTransform::Reapply() { ApplyLayout(ParentRect()); }

Canvas* RectTransform::rootCanvas() const {
  Canvas* root = nullptr;
  // There is no early exit: each canvas found higher up replaces the last.
  for (const Transform* t = &transform(); t; t = t->parent())
    if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
  return root;
}

Rect RectTransform::RectInCanvas() const {
  const Rect local = rect();
  const Canvas* canvas = rootCanvas();
  const Affine2D toCanvas =
      canvas ? canvas->transform().WorldToLocal() * transform().LocalToWorld() : transform().LocalToWorld();
  // All four corners are needed, since rotation can make any of them the extreme.
  const Vec2 corners[] = {local.min, {local.max.x, local.min.y}, local.max, {local.min.x, local.max.y}};
  Rect bounds{toCanvas.Apply(corners[0]), toCanvas.Apply(corners[0])};
  for (Vec2 c : corners) {
    const Vec2 p = toCanvas.Apply(c);
    bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
    bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
  }
  return bounds;
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, Vec2& localPoint) {
  const Canvas* canvas = rect.rootCanvas();
  if (!canvas) return false;
  const Vec2 world = canvas->transform().LocalToWorld().Apply(canvas->ScreenToCanvas(screenPoint));
  localPoint = rect.transform().WorldToLocal().Apply(world);
  return true;
}

}  // namespace gorvo::engine
