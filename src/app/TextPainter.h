#pragma once

#include <SDL2/SDL.h>

#include <string_view>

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

// Lays text out with the font cache's glyphs and emits one quad per visible glyph into the
// batch. Texts stay upright; nothing is allocated once the glyphs are cached.
class TextPainter {
 public:
  TextPainter(FontCache& fonts, GeometryBatch& batch) : fonts_(fonts), batch_(batch) {}

  // Line height over em size, for texts sized by their em.
  float lineSkipPerEm() const { return fonts_.lineSkipPerEm(); }

  // `offset` shifts the whole block (outlines draw the same block several times).
  void Draw(const TextBlock& block, SDL_FPoint offset, SDL_Color color);

 private:
  struct Line {
    std::string_view text;
    float width = 0.0f;
  };
  // The line starting at `start`; moves `start` past it and its break. Past the end when
  // `start` > the text's size.
  Line NextLine(FontCache::Face& face, float scale, std::string_view all, size_t& start, float maxWidth);

  FontCache& fonts_;
  GeometryBatch& batch_;
};

}  // namespace gorvo::app
