/*
 * Gathers the children a layout group should place and moves each by rewriting its anchors, size
 * and anchored position.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace gorvo::engine {

const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() {
  children_.clear();
  for (const Transform* child : transform().children()) {
    const GameObject& object = child->gameObject();
    if (!object.activeInHierarchy()) continue;
    if (RectTransform* rt = object.GetComponent<RectTransform>()) children_.push_back(rt);
  }
  return children_;
}

void LayoutGroup::Place(RectTransform& child, Vec2 offset, Vec2 size) {
  const Vec2 pivot = child.pivot();
  child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  child.SetSizeDelta(size);
  // Anchored y points up and refers to the pivot: offset (10, 20), size (100, 40) and a centred
  // pivot give (60, -40).
  child.SetAnchoredPosition({offset.x + pivot.x * size.x, -(offset.y + (1.0f - pivot.y) * size.y)});
}

}  // namespace gorvo::engine
