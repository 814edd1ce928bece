/*
 * Shows a number or a miss on a pooled text, animates it and times its despawn. InitText picks the
 * style by damage type and starts the drift, InitMiss takes the miss style, and both hand over to
 * Show, which fills the label, starts the size tween and sets the timer that ends in FadeOut. Both
 * dispose the previous timer first, so one left from an earlier showing cannot cut the new one
 * short.
 */
#include "pickups/TextDamage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/render/WorldText.h"
#include "engine/scene/Scene.h"
#include "pickups/SpriteCatalogue.h"

namespace gorvo {
namespace {

constexpr std::string_view kMissText = "MISS!";

// A style's colour and size in the catalogue, by ETextDamageType.
struct TextStyle {
  // Pointers to members rather than values, so the table is a compile-time constant while colours
  // and sizes are read from whichever catalogue is current.
  engine::Color DataSprite::*color;
  float DataSprite::*size;
};
// Indexed by the enum's numeric value, so the rows must follow its order; the assertion below
// compares only the counts.
constexpr std::array<TextStyle, 4> kStyles{{
    {&DataSprite::normalHitColor, &DataSprite::normalTextSize},
    {&DataSprite::critHitColor, &DataSprite::critTextSize},
    {&DataSprite::playerHitTextColor, &DataSprite::playerHitTextSize},
    {&DataSprite::healTextColor, &DataSprite::healTextSize},
}};
static_assert(kStyles.size() == engine::EnumMembers<ETextDamageType>().size(), "one style per ETextDamageType");

// The whole part as text; far beyond any hit, so the conversion stays defined for any float.
std::string WholePart(float value) {
  constexpr double kLimit = 1e15;
  // NaN and infinities become 0. The cast cuts towards zero: 12.9 gives "12" and -0.5 gives "0".
  const double v = std::isfinite(value) ? std::clamp(static_cast<double>(value), -kLimit, kLimit) : 0.0;
  return std::to_string(static_cast<long long>(v));
}

}  // namespace

void TextDamage::InitText(float value, ETextDamageType dmgType) {
  const DataSprite& style = SpriteCatalogue();
  const TextStyle& look = kStyles[static_cast<size_t>(dmgType)];
  disposable.Dispose();
  const engine::Vec2 drift = scene().random().InsideUnitCircle() * style.textRandomOffset;
  scene().tweens().Move(*gameObject(), transform().position() + engine::Vec3(drift), style.fadeTime);
  // A heal keeps its sign from the value, so 7.8 shows "+7"; for the other types -7.8 shows "7".
  if (dmgType == ETextDamageType::Heal)
    Show("+" + WholePart(value), style.*look.color, style.*look.size);
  else
    Show(WholePart(std::fabs(value)), style.*look.color, style.*look.size);
}

void TextDamage::InitMiss() {
  const DataSprite& style = SpriteCatalogue();
  disposable.Dispose();
  Show(std::string(kMissText), style.missTextColor, style.missTextSize);
}

void TextDamage::Show(const std::string& text, engine::Color color, float fontSize) {
  const DataSprite& style = SpriteCatalogue();
  engine::WorldText* label = textDamage.Get();
  if (label) {
    label->SetText(text);
    label->SetColor(color.WithAlpha(1.0f));
    // Owned by the object, so despawning ends it with the drift.
    scene()
        .tweens()
        .Value(*gameObject(), startFontSize * worldUnitsPerFontSize, fontSize * worldUnitsPerFontSize, style.fadeTime,
               [label](float size) { label->SetFontSize(size); })
        .SetEase(engine::Ease::OutBack);
  }
  // Set even without a label, so the object still despawns on time.
  disposable.After(style.normalTextTime, [this] { FadeOut(); });
}

void TextDamage::FadeOut() {
  // Matters when FadeOut is called early: the pending timer must not fire on an object already
  // despawned.
  disposable.Dispose();
  Despawn();
}

}  // namespace gorvo
