#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace gorvo::engine {

class Canvas;

// The size and anchoring of a UI element, relative to its parent's rectangle. The object's
// Transform stays the truth for rotation and scale and carries the position: the anchored
// position is stored here and written into the Transform's local position whenever anchors,
// pivot, size or the parent's rectangle change (Canvas::Rebuild re-applies the whole tree).
// Code that moves the Transform directly (tweens, the joystick knob) is honoured: the change
// is taken into the anchored position at the next read or rebuild.
//
// Units are canvas units (reference pixels), y up. rect() is in the object's local space,
// relative to its pivot. An object without a RectTransform has an empty rectangle.
class RectTransform final : public Component {
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 v);
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 v);
  // The pivot's offset from the anchor reference point (the anchors' pivot-weighted point).
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 v);

  Rect rect() const { return RectIn(ParentRect()); }
  // The rectangle this object would have inside a parent rectangle `parent`.
  Rect RectIn(const Rect& parent) const;
  Vec2 size() const { return rect().size(); }
  // Bounds of the rectangle's corners in the root canvas's space (the canvas centre is 0, 0).
  Rect RectInCanvas() const;

  RectTransform* parent() const;  // the RectTransform of the parent object, if any
  // The outermost canvas above (or on) this object; null outside any canvas.
  Canvas* rootCanvas() const;

  // A screen point (pixels, origin top-left, y down) as a point in `rect`'s local space,
  // relative to its pivot. False when `rect` is not under a canvas.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, Vec2& localPoint);

  // Writes the anchored position into the Transform for the parent rectangle `parent` and
  // returns this object's rectangle. The canvas calls it parents first, so each call is O(1).
  Rect ApplyLayout(const Rect& parent);

 private:
  Rect ParentRect() const;
  Vec2 AnchorReference(const Rect& parent) const;
  void Reapply();

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100.0f, 100.0f};
  Vec2 anchored_{};
  Vec2 written_{};  // the local position last written, to notice moves made through the Transform
};

}  // namespace gorvo::engine
