#pragma once

#include <string>

#include "combat/pooling/PoolingObject.h"
#include "core/common/ETextDamageType.h"
#include "engine/base/Color.h"
#include "engine/scene/Object.h"

namespace gorvo::engine {
class WorldText;
}

namespace gorvo {

// A number over a unit (damage dealt or taken, a heal, a miss), spawned by Helper::ShowTextDamage
// and Helper::ShowTextMiss. Its colours, sizes and times are the sprite catalogue's text style;
// it pops to its style's size, drifts a little and is gone after the style's lifetime (scaled
// time, so it waits out a pause).
class TextDamage : public PoolingObject {
 public:
  engine::Ref<engine::WorldText> textDamage;
  // The catalogue's sizes are font sizes; the text draws at size * worldUnitsPerFontSize.
  float worldUnitsPerFontSize = 0.03f;
  float startFontSize = 10.0f;  // every text pops from this size

  // Shows |value| truncated (a heal: "+" and value truncated) in the style of dmgType.
  virtual void InitText(float value, ETextDamageType dmgType);
  // "MISS!" in the miss style, without drift.
  virtual void InitMiss();
  // Cancels its timers and despawns.
  void FadeOut();

 private:
  void Show(const std::string& text, engine::Color color, float fontSize);
};

}  // namespace gorvo
