#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Color.h"
#include "engine/render/Renderer.h"

namespace gorvo::engine {

enum class TextAlign : std::uint8_t { Left, Center, Right };

// A line (or lines, split at '\n') of text standing in the world at its object's position.
// `fontSize` is the height of a line in world units, before the transform's scale; the text is
// centred vertically on the position and aligned horizontally by `align`.
class WorldText final : public Renderer {
 public:
  WorldText() : Renderer(RenderKind::Text) {}
  explicit WorldText(std::string text, float fontSize = 0.5f);

  const std::string& text() const { return text_; }
  void SetText(const std::string& text) { text_ = text; }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  void SetAlpha(float a) { color_.a = a; }
  float fontSize() const { return fontSize_; }
  void SetFontSize(float worldUnits) { fontSize_ = worldUnits > 0.0f ? worldUnits : 0.0f; }
  TextAlign align() const { return align_; }
  void SetAlign(TextAlign a) { align_ = a; }
  // A dark outline keeps numbers readable over any ground; 0 = none, in world units.
  float outline() const { return outline_; }
  void SetOutline(float worldUnits) { outline_ = worldUnits > 0.0f ? worldUnits : 0.0f; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string text_;
  Color color_ = Color::White();
  float fontSize_ = 0.5f;
  float outline_ = 0.0f;
  TextAlign align_ = TextAlign::Center;
};

}  // namespace gorvo::engine
