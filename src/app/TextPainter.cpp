#include "app/TextPainter.h"

namespace gorvo::app {

TextPainter::Line TextPainter::NextLine(FontCache::Face& face, float scale, std::string_view all, size_t& start,
                                        float maxWidth) {
  constexpr size_t kNoBreak = std::string_view::npos;
  size_t breakAt = kNoBreak;  // the last space, where the line may end
  float widthAtBreak = 0.0f;
  float width = 0.0f;
  std::uint32_t previous = 0;
  for (size_t i = start; i < all.size();) {
    if (all[i] == '\n') {
      const Line line{all.substr(start, i - start), width};
      start = i + 1;
      return line;
    }
    const size_t at = i;
    const std::uint32_t cp = FontCache::NextCodepoint(all, i);
    const float advance =
        static_cast<float>(fonts_.Kerning(face, previous, cp) + fonts_.GetGlyph(face, cp).advance) * scale;
    if (cp == ' ') {
      breakAt = at;
      widthAtBreak = width;
    } else if (maxWidth > 0.0f && width + advance > maxWidth && breakAt != kNoBreak) {
      // A word that fits no line alone overflows rather than breaking mid-word.
      const Line line{all.substr(start, breakAt - start), widthAtBreak};
      start = breakAt + 1;
      return line;
    }
    width += advance;
    previous = cp;
  }
  const Line line{all.substr(start), width};
  start = all.size() + 1;
  return line;
}

void TextPainter::Draw(const TextBlock& block, SDL_FPoint offset, SDL_Color color) {
  if (block.text.empty() || block.linePixels < 1.0f) return;
  FontCache::Face& face = fonts_.FaceFor(block.linePixels);
  const float scale = block.linePixels / static_cast<float>(face.lineSkip);
  const float maxWidth = block.wrap ? block.box.w : 0.0f;

  int lines = 0;
  for (size_t start = 0; start <= block.text.size(); ++lines) NextLine(face, scale, block.text, start, maxWidth);
  float top = block.box.y + (block.box.h - block.linePixels * static_cast<float>(lines)) * block.align.y + offset.y;

  for (size_t start = 0; start <= block.text.size();) {
    const Line line = NextLine(face, scale, block.text, start, maxWidth);
    float pen = block.box.x + (block.box.w - line.width) * block.align.x + offset.x;
    std::uint32_t previous = 0;
    for (size_t i = 0; i < line.text.size();) {
      const std::uint32_t cp = FontCache::NextCodepoint(line.text, i);
      pen += static_cast<float>(fonts_.Kerning(face, previous, cp)) * scale;
      const Glyph& g = fonts_.GetGlyph(face, cp);
      if (g.width > 0) {
        const float x0 = pen + static_cast<float>(g.offsetX) * scale;
        const float x1 = x0 + static_cast<float>(g.width) * scale;
        const float y0 = top + static_cast<float>(g.offsetY) * scale;
        const float y1 = y0 + static_cast<float>(g.height) * scale;
        const SDL_FPoint corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        batch_.Quad(face.atlas.get(), corners, color, g.u0, g.v0, g.u1, g.v1);
      }
      pen += static_cast<float>(g.advance) * scale;
      previous = cp;
    }
    top += block.linePixels;
  }
}

}  // namespace gorvo::app
