#include "app/FontCache.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace gorvo::app {

using engine::Log;

namespace {

constexpr int kFaceSizes[] = {14, 20, 28, 40, 56, 80, 112};

std::string FindSansFont() {
  std::string path;
  if (!FcInit()) return path;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcChar8* file = nullptr;
  if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
    path = reinterpret_cast<const char*>(file);
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return path;
}

// The part of a rendered glyph that has ink, with a clear pixel kept around it so that
// filtering fades the edge as it did uncropped. Most of a line box is empty: cropping saves
// that much fill on every glyph drawn.
struct Ink {
  int x = 0, y = 0, w = 0, h = 0;
};

Ink FindInk(const SDL_Surface& s) {
  int x0 = s.w, y0 = s.h, x1 = -1, y1 = -1;
  for (int y = 0; y < s.h; ++y) {
    const auto* row = static_cast<const Uint8*>(s.pixels) + y * s.pitch;
    for (int x = 0; x < s.w; ++x) {
      if (row[x * 4 + 3] == 0) continue;  // RGBA32: alpha is the fourth byte
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return {};
  x0 = std::max(x0 - 1, 0);
  y0 = std::max(y0 - 1, 0);
  x1 = std::min(x1 + 1, s.w - 1);
  y1 = std::min(y1 + 1, s.h - 1);
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

bool FontCache::Open(SDL_Renderer* renderer) {
  renderer_ = renderer;
  path_ = FindSansFont();
  if (path_.empty()) {
    Log::Error("fonts: fontconfig found no 'sans' font");
    return false;
  }
  std::vector<Uint8> zeros(static_cast<size_t>(kAtlasSize) * kAtlasSize * 4, 0);
  for (int size : kFaceSizes) {
    auto face = std::make_unique<Face>();
    face->font.reset(TTF_OpenFont(path_.c_str(), size));
    if (!face->font) {
      Log::Error("fonts: cannot open {} at {} px: {}", path_, size, TTF_GetError());
      return false;
    }
    TTF_SetFontHinting(face->font.get(), TTF_HINTING_LIGHT);
    face->lineSkip = TTF_FontLineSkip(face->font.get());
    face->height = TTF_FontHeight(face->font.get());
    face->atlas.reset(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kAtlasSize, kAtlasSize));
    if (!face->atlas) {
      Log::Error("fonts: cannot make a glyph atlas: {}", SDL_GetError());
      return false;
    }
    SDL_UpdateTexture(face->atlas.get(), nullptr, zeros.data(), kAtlasSize * 4);
    SDL_SetTextureBlendMode(face->atlas.get(), SDL_BLENDMODE_BLEND);
    faces_.push_back(std::move(face));
  }
  // The largest face rounds least.
  lineSkipPerEm_ = static_cast<float>(faces_.back()->lineSkip) / static_cast<float>(std::end(kFaceSizes)[-1]);
  Log::Info("fonts: {}", path_);
  return true;
}

FontCache::Face& FontCache::FaceFor(float linePixels) {
  for (auto& face : faces_)
    if (static_cast<float>(face->lineSkip) >= linePixels) return *face;
  return *faces_.back();
}

const Glyph& FontCache::GetGlyph(Face& face, std::uint32_t codepoint) {
  if (codepoint < 128) {
    if (!face.asciiReady[codepoint]) {
      face.ascii[codepoint] = Rasterise(face, codepoint);
      face.asciiReady[codepoint] = true;
    }
    return face.ascii[codepoint];
  }
  auto it = face.others.find(codepoint);
  if (it == face.others.end()) it = face.others.emplace(codepoint, Rasterise(face, codepoint)).first;
  return it->second;
}

int FontCache::Kerning(Face& face, std::uint32_t previous, std::uint32_t codepoint) const {
  return previous ? TTF_GetFontKerningSizeGlyphs32(face.font.get(), previous, codepoint) : 0;
}

Glyph FontCache::Rasterise(Face& face, std::uint32_t codepoint) {
  Glyph g;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(face.font.get(), codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return g;
  g.advance = advance;
  if (codepoint == ' ' || face.full) return g;

  SurfacePtr rendered(TTF_RenderGlyph32_Blended(face.font.get(), codepoint, SDL_Color{255, 255, 255, 255}));
  if (!rendered) return g;
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return g;
  const Ink ink = FindInk(*rgba);
  if (ink.w <= 0) return g;
  const int w = ink.w, h = ink.h;
  if (face.cursorX + w + 1 > kAtlasSize) {
    face.cursorX = 0;
    face.cursorY += face.shelfHeight + 1;
    face.shelfHeight = 0;
  }
  if (face.cursorY + h + 1 > kAtlasSize) {
    face.full = true;
    Log::Warning("fonts: glyph atlas of the {} px face is full", face.height);
    return g;
  }
  const SDL_Rect at{face.cursorX, face.cursorY, w, h};
  const auto* inkPixels = static_cast<const Uint8*>(rgba->pixels) + ink.y * rgba->pitch + ink.x * 4;
  SDL_UpdateTexture(face.atlas.get(), &at, inkPixels, rgba->pitch);
  face.cursorX += w + 1;
  face.shelfHeight = std::max(face.shelfHeight, h);

  constexpr float kSize = static_cast<float>(kAtlasSize);
  g.u0 = static_cast<float>(at.x) / kSize;
  g.v0 = static_cast<float>(at.y) / kSize;
  g.u1 = static_cast<float>(at.x + w) / kSize;
  g.v1 = static_cast<float>(at.y + h) / kSize;
  g.width = w;
  g.height = h;
  // The rendered picture starts at the pen, or left of it for glyphs that overhang.
  g.offsetX = std::min(0, minX) + ink.x;
  g.offsetY = ink.y;
  return g;
}

std::uint32_t FontCache::NextCodepoint(std::string_view text, size_t& i) {
  constexpr std::uint32_t kReplacement = 0xFFFD;
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i++);
  if (lead < 0x80) return lead;
  // The lead byte gives the count of continuation bytes and the code point's top bits.
  int extra = 0;
  std::uint32_t cp = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1Fu;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0Fu;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07u;
  } else {
    return kReplacement;
  }
  for (int k = 0; k < extra; ++k) {
    if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return kReplacement;
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  return cp;
}

}  // namespace gorvo::app
