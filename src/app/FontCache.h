#pragma once

#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/SdlPtr.h"

namespace gorvo::app {

// A glyph's picture in its face's atlas and its layout metrics, in the face's pixels.
struct Glyph {
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  int width = 0;    // 0 = nothing to draw (space, or the atlas was full)
  int height = 0;   // pictures are cropped to the ink and a one-pixel clear border
  int offsetX = 0;  // from the pen position to the picture's left edge
  int offsetY = 0;  // from the top of the line box to the picture's top edge
  int advance = 0;
};

// The system's sans font (fontconfig "sans", DejaVu Sans here) baked at a few pixel sizes,
// each with a glyph atlas filled on first use: a text costs one quad per glyph and no
// rasterising once its glyphs have been seen. Texts at any size draw from the nearest larger
// face, scaled down.
class FontCache {
 public:
  struct Face {
    FontPtr font;
    int lineSkip = 0;
    int height = 0;
    TexturePtr atlas;
    int cursorX = 0, cursorY = 0, shelfHeight = 0;
    std::array<Glyph, 128> ascii{};
    std::array<bool, 128> asciiReady{};
    std::unordered_map<std::uint32_t, Glyph> others;
    bool full = false;
  };

  static constexpr int kAtlasSize = 1024;

  // Logs and returns false when no font can be found or opened.
  bool Open(SDL_Renderer* renderer);
  const std::string& path() const { return path_; }

  Face& FaceFor(float linePixels);
  // Line height over em size: turns a font size (em, as UI texts give it) into a line height.
  float lineSkipPerEm() const { return lineSkipPerEm_; }
  const Glyph& GetGlyph(Face& face, std::uint32_t codepoint);
  int Kerning(Face& face, std::uint32_t previous, std::uint32_t codepoint) const;

  // Decodes the UTF-8 code point at `i` and moves `i` past it; bad bytes read as U+FFFD.
  static std::uint32_t NextCodepoint(std::string_view text, size_t& i);

 private:
  Glyph Rasterise(Face& face, std::uint32_t codepoint);

  SDL_Renderer* renderer_ = nullptr;
  std::string path_;
  std::vector<std::unique_ptr<Face>> faces_;  // ascending size
  float lineSkipPerEm_ = 1.0f;
};

}  // namespace gorvo::app
