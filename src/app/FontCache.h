#pragma once

#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/PixelSource.h"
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
// face, scaled down. Outlined texts add one quad per glyph: the glyph's dark rim, baked into
// the same atlas (so a text's rim and fill batch together) for each outline width used.
class FontCache final : public PixelSource {
 public:
  struct Face {
    FontPtr font;
    int lineSkip = 0;
    int height = 0;
    TexturePtr atlas;   // ARGB8888; glyphs white, rims kOutlineColor
    SurfacePtr pixels;  // the atlas's pixels, kept on the software renderer only
    int cursorX = 0, cursorY = 0, shelfHeight = 0;
    std::array<Glyph, 128> ascii{};
    std::array<bool, 128> asciiReady{};
    std::unordered_map<std::uint32_t, Glyph> others;
    std::unordered_map<std::uint64_t, Glyph> outlines;  // by code point << 8 | rim steps
    bool full = false;
  };

  static constexpr int kAtlasSize = 1024;
  // Rims are baked in this colour; they are drawn tinted only by the text's alpha.
  static constexpr SDL_Color kOutlineColor{20, 16, 24, 255};
  // Rim widths are kept to a quarter of a face pixel, which bounds the rims baked per glyph.
  static constexpr int kOutlineSteps = 4;
  static constexpr int kMaxOutlineSteps = 255;

  // Logs and returns false when no font can be found or opened.
  bool Open(SDL_Renderer* renderer);
  const std::string& path() const { return path_; }

  Face& FaceFor(float linePixels);
  // Line height over em size: turns a font size (em, as UI texts give it) into a line height.
  float lineSkipPerEm() const { return lineSkipPerEm_; }
  const Glyph& GetGlyph(Face& face, std::uint32_t codepoint);
  // The rim of `codepoint` drawn under its glyph: everything the glyph covers when shifted
  // by `steps` / kOutlineSteps face pixels to each of the eight sides and corners, in one
  // picture. Placed from the same pen position as the glyph.
  const Glyph& GetOutlineGlyph(Face& face, std::uint32_t codepoint, int steps);
  int Kerning(Face& face, std::uint32_t previous, std::uint32_t codepoint) const;

  // Decodes the UTF-8 code point at `i` and moves `i` past it; bad bytes read as U+FFFD.
  static std::uint32_t NextCodepoint(std::string_view text, size_t& i);

  SDL_Surface* PixelsOf(const SDL_Texture* texture) const override;

 private:
  Glyph Rasterise(Face& face, std::uint32_t codepoint, int outlineSteps);
  // Copies `part` of `picture` (ARGB8888) into the face's atlas and fills in `g`'s uvs and
  // size; false when the atlas is full.
  bool Pack(Face& face, const SDL_Surface& picture, const SDL_Rect& part, Glyph& g);

  SDL_Renderer* renderer_ = nullptr;
  bool keepPixels_ = false;
  std::string path_;
  std::vector<std::unique_ptr<Face>> faces_;  // ascending size
  float lineSkipPerEm_ = 1.0f;
};

}  // namespace gorvo::app
