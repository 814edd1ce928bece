#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Rect.h"

namespace gorvo::engine {

class RectTransform;
class Scene;

// The root of a UI tree. Canvas space is the canvas object's local space: canvas units, y up,
// origin at the centre of the window. The canvas is scaled so that the reference resolution
// fits the window by width, by height or a blend of both (`matchWidthOrHeight` 0 = width,
// 1 = height, blended in log space so a blend treats shrinking and growing alike). Screen
// points are window pixels with the origin top-left and y down, as the platform reports them.
//
// The canvas drives its own RectTransform (added on Awake when missing) to the canvas size.
// Canvases draw in ascending `sortingOrder`, ties in creation order; a canvas inside another
// is only part of that canvas's tree.
class Canvas final : public Component {
 public:
  static constexpr Vec2 kReferenceResolution{720.0f, 1280.0f};

  Vec2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vec2 r);  // components below 1 become 1
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);  // clamped to 0..1
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // The window in pixels; the reference resolution until the front end says otherwise.
  Vec2 screenSize() const { return screenSize_; }
  void SetScreenSize(Vec2 pixels);  // components below 1 become 1

  float scaleFactor() const;  // screen pixels per canvas unit
  Vec2 size() const { return screenSize_ / scaleFactor(); }
  Vec2 ScreenToCanvas(Vec2 screen) const;
  Vec2 CanvasToScreen(Vec2 canvas) const;

  RectTransform* rectTransform() const { return rect_; }
  bool isRootCanvas() const;

  // Applies sizes, anchors and enabled layout groups to the whole tree, parents first. Runs
  // in LateUpdate and before pointer routing; call it to see a change of the window or of a
  // parent's size in the children at once (a rectangle's own setters apply at once).
  void Rebuild();

  // The enabled root canvases of `scene` in draw order (bottom first). Reuses `out`.
  static void RootCanvases(const Scene& scene, std::vector<Canvas*>& out);

  // After the game's own late updates, so the frame's changes are in the layout.
  int ExecutionOrder() const override { return 10000; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override { Rebuild(); }

 private:
  // Sizes the canvas's own rectangle to the canvas, centred on the window.
  void DriveRect();

  RectTransform* rect_ = nullptr;  // on the same object; set in Awake
  Vec2 referenceResolution_ = kReferenceResolution;
  Vec2 screenSize_ = kReferenceResolution;
  float match_ = 0.0f;
  int sortingOrder_ = 0;
  std::uint64_t serial_ = 0;  // creation order, the draw-order tie-break
};

// The map from a child's local space to canvas space, given its parent's. Tree walks carry it
// down instead of recomputing each chain.
Affine2D ChildToCanvas(const Affine2D& parentToCanvas, const Transform& child);

}  // namespace gorvo::engine
