#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace gorvo::engine {

struct UiDrawItem;

// Something drawn on a canvas over its object's rectangle: an Image or a Text. Only enabled
// graphics with `raycastTarget` catch the pointer (over the whole rectangle).
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  // Multiplies `color` when drawn; owned by the Button whose target this is.
  Color tint = Color::White();

  // Fills the fields of `item` particular to this kind of graphic. `pixelsPerUnit` converts
  // the object's canvas units to screen pixels (for font sizes).
  virtual void Describe(UiDrawItem& item, float pixelsPerUnit) const = 0;

 protected:
  Graphic() = default;
};

}  // namespace gorvo::engine
