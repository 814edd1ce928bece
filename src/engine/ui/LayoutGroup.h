#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace gorvo::engine {

class RectTransform;

// Places the active children (with a RectTransform) of its object inside the object's
// rectangle less `padding`, in sibling order, the block aligned by `childAlignment`. Placed
// children are anchored to the parent's top-left corner. The canvas runs every enabled group
// on each rebuild; a disabled group leaves its children where they are.
class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Places the children inside `rect`, this object's rectangle.
  virtual void SetLayout(const Rect& rect) = 0;

 protected:
  LayoutGroup() = default;

  // The children to place, in sibling order. Valid until the next call.
  const std::vector<RectTransform*>& LayoutChildren();
  // Gives `child` the size `size` with its top-left corner `offset` right of and below the
  // top-left corner of the parent's rectangle.
  static void Place(RectTransform& child, Vec2 offset, Vec2 size);

 private:
  std::vector<RectTransform*> children_;  // scratch, kept to avoid allocating each rebuild
};

}  // namespace gorvo::engine
