/*
 * Breaks a text into lines, places its glyphs in a box and hands them to the batch as textured
 * quads. Layout walks the text twice with NextLine, first to count the lines and then to place
 * them, so both walks must be given the same scale and width. NextLine measures with the same
 * kerning and advances that Layout uses to move the pen; if only one changes, the alignment no
 * longer matches what is drawn. Draw refills the one layout_ on each call.
 */
#include "app/TextPainter.h"

#include <algorithm>
#include <cmath>

namespace gorvo::app {

TextPainter::TextPainter(FontCache& fonts, GeometryBatch& batch) : fonts_(fonts), batch_(batch) {
  layout_.rims.reserve(256);
  layout_.glyphs.reserve(256);
}

// Fills the line greedily and goes back to the last space on overflow. With a limit of 100 and
// characters 10 wide without kerning, "aaaa bbbb cccc" would reach 110 at the first c, so the line
// is "aaaa bbbb" with width 90, and start becomes 10.
TextPainter::Line TextPainter::NextLine(FontCache& fonts, FontCache::Face& face, float scale, std::string_view all,
                                        size_t& start, float maxWidth) {
  constexpr size_t kNoBreak = std::string_view::npos;
  size_t breakAt = kNoBreak;  // the last space, where the line may end
  float widthAtBreak = 0.0f;
  float width = 0.0f;
  std::uint32_t previous = 0;
  for (size_t i = start; i < all.size();) {
    if (all[i] == '\n') {
      const Line line{all.substr(start, i - start), width};
      // A text ending in a newline leaves start equal to the size, which still yields one last
      // empty line.
      start = i + 1;
      return line;
    }
    const size_t at = i;
    const std::uint32_t cp = FontCache::NextCodepoint(all, i);
    const float advance =
        static_cast<float>(fonts.Kerning(face, previous, cp) + fonts.GetGlyph(face, cp).advance) * scale;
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
  // One past the size, so that callers looping while start <= size stop here.
  start = all.size() + 1;
  return line;
}

void TextPainter::Layout(FontCache& fonts, const TextBlock& block, float outlinePixels, TextLayout& out) {
  out.rims.clear();
  out.glyphs.clear();
  out.atlas = nullptr;
  if (block.text.empty() || block.linePixels < 1.0f) return;
  FontCache::Face& face = fonts.FaceFor(block.linePixels);
  out.atlas = face.atlas.get();
  const float scale = block.linePixels / static_cast<float>(face.lineSkip);
  const float maxWidth = block.wrap ? block.box.w : 0.0f;
  // The rim's width in the face's pixels, since the face is drawn scaled.
  const int rimSteps =
      outlinePixels > 0.0f
          ? std::max(1, static_cast<int>(std::lround(outlinePixels / scale * FontCache::kOutlineSteps)))
          : 0;
  const auto place = [&](const Glyph& g, float pen, float top) {
    GlyphQuad q;
    q.x0 = pen + static_cast<float>(g.offsetX) * scale;
    q.x1 = q.x0 + static_cast<float>(g.width) * scale;
    q.y0 = top + static_cast<float>(g.offsetY) * scale;
    q.y1 = q.y0 + static_cast<float>(g.height) * scale;
    q.u0 = g.u0;
    q.v0 = g.v0;
    q.u1 = g.u1;
    q.v1 = g.v1;
    return q;
  };

  int lines = 0;
  for (size_t start = 0; start <= block.text.size(); ++lines) NextLine(fonts, face, scale, block.text, start, maxWidth);
  // Box y 100, height 200, three lines of 24 and align 0.5 give 100 + (200 - 72) * 0.5 = 164. Text
  // taller than the box makes the free space negative, so it spills out by the same fraction.
  float top = block.box.y + (block.box.h - block.linePixels * static_cast<float>(lines)) * block.align.y;

  for (size_t start = 0; start <= block.text.size();) {
    const Line line = NextLine(fonts, face, scale, block.text, start, maxWidth);
    float pen = block.box.x + (block.box.w - line.width) * block.align.x;
    std::uint32_t previous = 0;
    for (size_t i = 0; i < line.text.size();) {
      const std::uint32_t cp = FontCache::NextCodepoint(line.text, i);
      pen += static_cast<float>(fonts.Kerning(face, previous, cp)) * scale;
      const Glyph& g = fonts.GetGlyph(face, cp);
      // A glyph without a picture adds no quad but still moves the pen.
      if (g.width > 0) {
        out.glyphs.push_back(place(g, pen, top));
        if (rimSteps > 0) {
          const Glyph& rim = fonts.GetOutlineGlyph(face, cp, rimSteps);
          if (rim.width > 0) out.rims.push_back(place(rim, pen, top));
        }
      }
      pen += static_cast<float>(g.advance) * scale;
      previous = cp;
    }
    top += block.linePixels;
  }
}

void TextPainter::Draw(const TextBlock& block, SDL_Color color, float outlinePixels) {
  Layout(fonts_, block, outlinePixels, layout_);
  const auto emit = [&](const std::vector<GlyphQuad>& quads, SDL_Color tint) {
    for (const GlyphQuad& q : quads) {
      const SDL_FPoint corners[4] = {{q.x0, q.y0}, {q.x1, q.y0}, {q.x1, q.y1}, {q.x0, q.y1}};
      batch_.Quad(layout_.atlas, corners, tint, q.u0, q.v0, q.u1, q.v1);
    }
  };
  emit(layout_.rims, SDL_Color{255, 255, 255, color.a});
  emit(layout_.glyphs, color);
}

}  // namespace gorvo::app
