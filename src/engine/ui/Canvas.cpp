/*
 * Scales a UI tree to the window and lays it out from the root down. The size setters and Rebuild
 * go through DriveRect, which sizes the root's rectangle; Rebuild then hands each parent's
 * rectangle to its children. Enabled canvases register in a list kept per scene, which
 * RootCanvases filters and sorts.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace gorvo::engine {
namespace {

// A scene's enabled canvases and the count behind their creation serials.
struct SceneCanvases {
  std::vector<Canvas*> enabled;
  std::uint64_t serial = 0;
};

SceneCanvases& CanvasesOf(const Scene& scene) { return scene.context().Get<SceneCanvases>(); }

// Keeps zero and negative sizes out of the divisions and logarithms in scaleFactor.
Vec2 AtLeastOne(Vec2 v) { return {std::max(v.x, 1.0f), std::max(v.y, 1.0f)}; }

// A layout group places the children before they lay out their own subtrees. Inactive
// subtrees are skipped: they are laid out again when shown, at the next rebuild.
void RebuildNode(GameObject& object, const Rect& rect) {
  if (LayoutGroup* group = object.GetComponent<LayoutGroup>(); group && group->isActiveAndEnabled())
    group->SetLayout(rect);
  for (Transform* child : object.transform().children()) {
    GameObject& childObject = child->gameObject();
    if (!childObject.activeInHierarchy()) continue;
    RectTransform* rt = childObject.GetComponent<RectTransform>();
    // A child without a RectTransform passes a default rectangle on to its own children, not its
    // parent's.
    RebuildNode(childObject, rt ? rt->ApplyLayout(rect) : Rect{});
  }
}

}  // namespace

void Canvas::SetReferenceResolution(Vec2 r) {
  referenceResolution_ = AtLeastOne(r);
  DriveRect();
}

void Canvas::SetMatchWidthOrHeight(float match) {
  match_ = std::isnan(match) ? 0.0f : std::clamp(match, 0.0f, 1.0f);
  DriveRect();
}

void Canvas::SetScreenSize(Vec2 pixels) {
  screenSize_ = AtLeastOne(pixels);
  DriveRect();
}

float Canvas::scaleFactor() const {
  const float byWidth = std::log2(screenSize_.x / referenceResolution_.x);
  const float byHeight = std::log2(screenSize_.y / referenceResolution_.y);
  // A window twice the reference width and half its height gives 1 and -1; a match of 0.5 blends
  // them to 0, a scale of 1, where averaging the factors 2 and 0.5 would give 1.25.
  return std::exp2(byWidth + (byHeight - byWidth) * match_);
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
  const float s = scaleFactor();
  // Moves the origin to the centre and flips y: at scale 1 in a 720 by 1280 window, the top-left
  // pixel (0, 0) becomes (-360, 640).
  return {(screen.x - screenSize_.x * 0.5f) / s, (screenSize_.y * 0.5f - screen.y) / s};
}

Vec2 Canvas::CanvasToScreen(Vec2 canvas) const {
  const float s = scaleFactor();
  return {screenSize_.x * 0.5f + canvas.x * s, screenSize_.y * 0.5f - canvas.y * s};
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::Awake() {
  serial_ = ++CanvasesOf(scene()).serial;
  rect_ = GetComponent<RectTransform>();
  if (!rect_) rect_ = gameObject()->AddComponent<RectTransform>();
  // Setters called before this point only stored their values, since DriveRect returns while rect_
  // is null.
  DriveRect();
}

void Canvas::OnEnable() { CanvasesOf(scene()).enabled.push_back(this); }

void Canvas::OnDisable() { std::erase(CanvasesOf(scene()).enabled, this); }

void Canvas::DriveRect() {
  // A nested canvas leaves its rectangle to the layout of the tree it belongs to.
  if (!rect_ || !isRootCanvas()) return;
  rect_->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect_->SetPivot({0.5f, 0.5f});
  rect_->SetSizeDelta(size());
  rect_->SetAnchoredPosition({});
}

void Canvas::Rebuild() {
  if (!rect_ || !isRootCanvas()) return;
  DriveRect();
  RebuildNode(*gameObject(), rect_->rect());
}

Affine2D ChildToCanvas(const Affine2D& parentToCanvas, const Transform& child) {
  const Vec3 p = child.localPosition();
  const Vec3 s = child.localScale();
  return parentToCanvas * Affine2D::TRS(p.xy(), child.localRotationZ(), {s.x, s.y});
}

void Canvas::RootCanvases(const Scene& scene, std::vector<Canvas*>& out) {
  out.clear();
  for (Canvas* c : CanvasesOf(scene).enabled)
    if (c->isRootCanvas()) out.push_back(c);
  // Serials differ within a scene, so canvases of equal order keep a fixed sequence although
  // std::sort is not stable.
  std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder_ != b->sortingOrder_ ? a->sortingOrder_ < b->sortingOrder_ : a->serial_ < b->serial_;
  });
}

}  // namespace gorvo::engine
