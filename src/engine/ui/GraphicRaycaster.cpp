/*
 * Finds the front graphic at a screen point by walking a canvas's object tree depth first. The
 * point is converted to canvas space once, at the start. Each node is handed its transform to the
 * canvas and its parent's rectangle, so none has to walk back up the tree.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace gorvo::engine {
namespace {

// Walks front to back: children last to first, then the object itself.
Graphic* HitNode(const GameObject& object, const Affine2D& toCanvas, const Rect& parentRect, Vec2 canvasPoint) {
  if (!object.activeInHierarchy()) return nullptr;
  if (const CanvasGroup* group = object.GetComponent<CanvasGroup>();
      group && group->enabled() && !group->blocksRaycasts)
    return nullptr;
  const RectTransform* rt = object.GetComponent<RectTransform>();
  const Rect rect = rt ? rt->RectIn(parentRect) : Rect{};
  const auto& children = object.transform().children();
  // Children are tested before this object's own rectangle, so a child reaching outside its parent
  // can still be hit.
  for (size_t i = children.size(); i-- > 0;) {
    const Transform& child = *children[i];
    if (Graphic* hit = HitNode(child.gameObject(), ChildToCanvas(toCanvas, child), rect, canvasPoint)) return hit;
  }
  if (!rt) return nullptr;
  // Testing in local space keeps the check right for rotated or scaled objects.
  const Vec2 local = toCanvas.Inverse().Apply(canvasPoint);
  if (!rect.Contains(local)) return nullptr;
  const auto& components = object.components();
  for (size_t i = components.size(); i-- > 0;)
    if (auto* g = dynamic_cast<Graphic*>(components[i].get()); g && g->raycastTarget && g->isActiveAndEnabled())
      return g;
  return nullptr;
}

}  // namespace

Graphic* GraphicRaycaster::Raycast(const Canvas& canvas, Vec2 screenPoint) {
  return HitNode(*canvas.gameObject(), Affine2D{}, Rect{}, canvas.ScreenToCanvas(screenPoint));
}

}  // namespace gorvo::engine
