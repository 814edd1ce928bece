#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"

namespace gorvo::engine {

// A sprite stretched over the rectangle (or fitted, keeping its aspect). A Filled image shows
// only `fillAmount` of itself, growing from `fillOrigin` (an OriginHorizontal, OriginVertical
// or Origin360 value, by method). An empty sprite name draws a plain rectangle of the colour.
class Image final : public Graphic {
 public:
  std::string sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1

  void Describe(UiDrawItem& item, float pixelsPerUnit) const override;

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace gorvo::engine
