#pragma once

#include <SDL2/SDL.h>

#include <string_view>
#include <vector>

#include "app/FontCache.h"
#include "app/GeometryBatch.h"

namespace gorvo::app {

// A block of text placed in a screen box (pixels, y down). The block's lines sit at fractions
// `align` of the free space: x 0 = flush left, 0.5 = centred, 1 = flush right; y the same from
// the top. A zero-sized box is a point to align on.
struct TextBlock {
  std::string_view text;
  float linePixels = 0.0f;  // line height
  SDL_FRect box{};
  SDL_FPoint align{};
  bool wrap = false;  // break lines at spaces to fit box.w ('\n' always breaks)
};

// One glyph picture on screen: its pixel rectangle (y down) and its uvs in the face's atlas.
struct GlyphQuad {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

// A laid-out block: every quad samples `atlas`. Rims (outlined texts only) draw first, each
// glyph's rim under all glyphs, so no rim covers a neighbour's fill.
struct TextLayout {
  SDL_Texture* atlas = nullptr;
  std::vector<GlyphQuad> rims;
  std::vector<GlyphQuad> glyphs;
};

// Lays text out with the font cache's glyphs and emits one quad per visible glyph into the
// batch, plus one for its rim when outlined. Texts stay upright; nothing is allocated once the
// glyphs are cached and the layout has grown to the longest text.
class TextPainter {
 public:
  TextPainter(FontCache& fonts, GeometryBatch& batch);

  // Line height over em size, for texts sized by their em.
  float lineSkipPerEm() const { return fonts_.lineSkipPerEm(); }

  // Fills `out` (cleared first). `outlinePixels` > 0 gives each glyph a rim that wide.
  static void Layout(FontCache& fonts, const TextBlock& block, float outlinePixels, TextLayout& out);
  // Rims in FontCache::kOutlineColor at the text's alpha, then the glyphs in `color`.
  void Draw(const TextBlock& block, SDL_Color color, float outlinePixels = 0.0f);

 private:
  struct Line {
    std::string_view text;
    float width = 0.0f;
  };
  // The line starting at `start`; moves `start` past it and its break. Past the end when
  // `start` > the text's size.
  static Line NextLine(FontCache& fonts, FontCache::Face& face, float scale, std::string_view all, size_t& start,
                       float maxWidth);

  FontCache& fonts_;
  GeometryBatch& batch_;
  TextLayout layout_;
};

}  // namespace gorvo::app
