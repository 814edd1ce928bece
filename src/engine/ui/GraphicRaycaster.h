#pragma once

#include "engine/base/Vector.h"

namespace gorvo::engine {

class Canvas;
class Graphic;

// Finds what the pointer touches on one canvas.
class GraphicRaycaster {
 public:
  // The topmost enabled raycast-target graphic whose rectangle holds the screen point: later
  // siblings and children are above their parents. Inactive objects and subtrees under a
  // canvas group that does not block raycasts are passed through. Null when nothing is hit.
  static Graphic* Raycast(const Canvas& canvas, Vec2 screenPoint);
};

}  // namespace gorvo::engine
