#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace gorvo::engine {

// A line or block of text laid out by the front end inside the rectangle.
class Text final : public Graphic {
 public:
  std::string text;
  int fontSize = 14;  // canvas units; the draw list gives it in pixels
  TextAnchor alignment = TextAnchor::UpperLeft;

  void Describe(UiDrawItem& item, float pixelsPerUnit) const override;
};

}  // namespace gorvo::engine
