#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/TextAnchor.h"

namespace gorvo::engine {

class Canvas;
class Graphic;

enum class UiDrawKind : std::uint8_t { Image, Text };

// One graphic to draw, in screen pixels. Pointers stay valid until the scene next changes.
// Mirroring by a negative scale is not carried.
struct UiDrawItem {
  UiDrawKind kind = UiDrawKind::Image;
  const Graphic* graphic = nullptr;
  Vec2 center;                           // screen pixels, origin top-left, y down
  Vec2 size;                             // pixels along the item's own axes, before rotation
  float rotation = 0.0f;                 // degrees clockwise on screen, about the centre (SDL's sense)
  Color color;                           // graphic colour x button tint x canvas-group alpha
  const std::string* content = nullptr;  // sprite name or text

  // Image (see ImageFill.h for the filled part)
  ImageType imageType = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1.0f;  // 1 for simple images
  bool preserveAspect = false;

  // Text
  float fontSize = 0.0f;  // pixels
  TextAnchor alignment = TextAnchor::UpperLeft;
};

// Appends what `canvas` draws, back to front: parents before children, siblings in order.
// Skips inactive objects, disabled graphics and anything fully transparent. Allocates only
// when `out` must grow, so a list kept from frame to frame stops allocating.
void CollectDrawItems(const Canvas& canvas, std::vector<UiDrawItem>& out);

}  // namespace gorvo::engine
