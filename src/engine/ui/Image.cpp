/*
 * Keeps the fill amount in range and copies the image's settings into a draw item, which points at
 * the sprite name instead of copying it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiDrawItem.h"

namespace gorvo::engine {

// Clamping alone would let NaN through, so it is mapped to 0 first.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

void Image::Describe(UiDrawItem& item, float /*pixelsPerUnit*/) const {
  item.kind = UiDrawKind::Image;
  item.content = &sprite;
  item.imageType = type;
  item.fillMethod = fillMethod;
  item.fillOrigin = fillOrigin;
  item.fillClockwise = fillClockwise;
  item.fillAmount = type == ImageType::Filled ? fillAmount_ : 1.0f;
  item.preserveAspect = preserveAspect;
}

}  // namespace gorvo::engine
