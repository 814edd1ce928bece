/*
 * Flattens a canvas's object tree into a list of screen-space draw items. CollectDrawItems starts
 * a depth-first walk at the canvas's own object; DrawNode passes the accumulated transform, the
 * parent's rectangle and the alpha product down to the children, and Emit turns one enabled
 * graphic into an item. Walk carries what stays constant during the walk, plus the output list,
 * which is appended to and not cleared here.
 */
#include "engine/ui/UiDrawItem.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace gorvo::engine {
namespace {

struct Walk {
  const Canvas& canvas;
  float scale;  // screen pixels per canvas unit
  std::vector<UiDrawItem>& out;
};

void Emit(const Walk& w, const Graphic& g, const Affine2D& toCanvas, const Rect& rect, float alpha) {
  const Color c{g.color.r * g.tint.r, g.color.g * g.tint.g, g.color.b * g.tint.b, g.color.a * g.tint.a * alpha};
  if (c.a <= 0.0f) return;
  // The lengths of the transformed axes are the accumulated scales. A quarter turn at double size
  // has a = 0 and b = 2: xAxis is 2 and the rotation below is -90.
  const float xAxis = Vec2{toCanvas.a, toCanvas.b}.Magnitude();
  const float yAxis = Vec2{toCanvas.c, toCanvas.d}.Magnitude();
  UiDrawItem item;
  item.graphic = &g;
  item.center = w.canvas.CanvasToScreen(toCanvas.Apply(rect.center()));
  item.size = Vec2{rect.width() * xAxis, rect.height() * yAxis} * w.scale;
  // Counter-clockwise in canvas space (y up) is anticlockwise on screen too: negate for SDL.
  item.rotation = -std::atan2(toCanvas.b, toCanvas.a) * kRadToDeg;
  item.color = c;
  g.Describe(item, w.scale * yAxis);
  w.out.push_back(item);
}

void DrawNode(const Walk& w, const GameObject& object, const Affine2D& toCanvas, const Rect& parentRect, float alpha) {
  if (!object.activeInHierarchy()) return;
  if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) alpha *= group->alpha();
  // A zero product stays zero for all descendants, so the whole subtree is skipped.
  if (alpha <= 0.0f) return;
  const RectTransform* rt = object.GetComponent<RectTransform>();
  const Rect rect = rt ? rt->RectIn(parentRect) : Rect{};
  for (const auto& component : object.components())
    if (const auto* g = dynamic_cast<const Graphic*>(component.get()); g && g->isActiveAndEnabled())
      Emit(w, *g, toCanvas, rect, alpha);
  for (const Transform* child : object.transform().children())
    DrawNode(w, child->gameObject(), ChildToCanvas(toCanvas, *child), rect, alpha);
}

}  // namespace

void CollectDrawItems(const Canvas& canvas, std::vector<UiDrawItem>& out) {
  const Walk w{canvas, canvas.scaleFactor(), out};
  DrawNode(w, *canvas.gameObject(), Affine2D{}, Rect{}, 1.0f);
}

}  // namespace gorvo::engine
