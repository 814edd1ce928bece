/*
 * Turns code points into glyph pictures packed into one texture per font size, made when first
 * asked for and then kept. Open must succeed first: it finds the system's sans font and opens a
 * face with an empty atlas for each size. NextCodepoint splits text into code points, FaceFor
 * picks a face, and the face is asked for plain or outline glyphs. A miss goes to Rasterise, which
 * renders, outlines if asked and crops, then to Pack, which copies the picture into the atlas and
 * fills in its texture coordinates.
 */
#include "app/FontCache.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"

namespace gorvo::app {

using engine::Log;

namespace {

// Ascending: FaceFor takes the first face that is big enough, and Open measures the last.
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
  // `file` points into `match`, so it is copied before the pattern is destroyed.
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

// Bounds are inclusive and start inside out, so a picture without ink leaves x1 at -1 and returns
// zero size. Ink in columns 3 to 7 of 10 widens to 2 to 8, w = 7; the clamps keep the box within
// the picture Pack copies from.
Ink FindInk(const SDL_Surface& s) {
  int x0 = s.w, y0 = s.h, x1 = -1, y1 = -1;
  for (int y = 0; y < s.h; ++y) {
    const auto* row = static_cast<const Uint8*>(s.pixels) + y * s.pitch;
    for (int x = 0; x < s.w; ++x) {
      if (row[x * 4 + 3] == 0) continue;  // ARGB8888 (little-endian): alpha is the fourth byte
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

SurfacePtr MakeArgb(int w, int h) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}

// The rim of a rendered glyph, `margin` pixels larger on every side: the coverage of the
// glyph shifted by `radius` to each of the eight sides and corners, combined as eight layers
// of one colour drawn over each other would be (1 - the product of what each lets through).
SurfacePtr MakeOutline(const SDL_Surface& glyph, float radius, int margin) {
  SurfacePtr out = MakeArgb(glyph.w + 2 * margin, glyph.h + 2 * margin);
  if (!out) return out;
  const auto alphaAt = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= glyph.w || y >= glyph.h) return 0.0f;
    return static_cast<float>(static_cast<const Uint8*>(glyph.pixels)[y * glyph.pitch + x * 4 + 3]) / 255.0f;
  };
  // Linear between texels, as a filtered copy of the glyph drawn at the offset would read.
  const auto sample = [&](float x, float y) {
    // floor, not a cast, for points left of or above the glyph: -0.25 must give texel -1 with
    // weight 0.75, where a cast gives 0 and -0.25.
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float tx = x - fx, ty = y - fy;
    const float top = alphaAt(ix, iy) + (alphaAt(ix + 1, iy) - alphaAt(ix, iy)) * tx;
    const float bottom = alphaAt(ix, iy + 1) + (alphaAt(ix + 1, iy + 1) - alphaAt(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
  };
  const float r = radius;
  const float offsets[8][2] = {{-r, 0}, {r, 0}, {0, -r}, {0, r}, {-r, -r}, {r, -r}, {-r, r}, {r, r}};
  constexpr SDL_Color c = FontCache::kOutlineColor;
  const Uint32 rgb = (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | Uint32{c.b};
  for (int y = 0; y < out->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
    for (int x = 0; x < out->w; ++x) {
      float through = 1.0f;
      for (const auto& o : offsets) {
        // Taking the margin off gives glyph coordinates, and taking the offset off reads the
        // shifted copy. Two layers of coverage 0.5 let through 0.25, so alpha is 0.75 * 255,
        // rounded to 191.
        through *= 1.0f - sample(static_cast<float>(x - margin) - o[0], static_cast<float>(y - margin) - o[1]);
      }
      const auto alpha = static_cast<Uint32>(std::lround((1.0f - through) * 255.0f));
      row[x] = (alpha << 24) | rgb;
    }
  }
  return out;
}

}  // namespace

bool FontCache::Open(SDL_Renderer* renderer) {
  renderer_ = renderer;
  // With a software renderer Pack also keeps each atlas in memory, and PixelsOf hands that copy
  // out.
  keepPixels_ = IsSoftwareRenderer(renderer);
  path_ = FindSansFont();
  if (path_.empty()) {
    Log::Error("fonts: fontconfig found no 'sans' font");
    return false;
  }
  // A new texture's contents are undefined, and the gaps between glyphs must be clear, as
  // filtering can read them.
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
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kAtlasSize, kAtlasSize));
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

// Compares line height, not nominal size, and takes the smallest face that reaches it, or the
// largest when none does. Needs a successful Open: with no faces, back() is undefined.
FontCache::Face& FontCache::FaceFor(float linePixels) {
  for (auto& face : faces_)
    if (static_cast<float>(face->lineSkip) >= linePixels) return *face;
  return *faces_.back();
}

const Glyph& FontCache::GetGlyph(Face& face, std::uint32_t codepoint) {
  if (codepoint < 128) {
    if (!face.asciiReady[codepoint]) {
      face.ascii[codepoint] = Rasterise(face, codepoint, 0);
      // The flag marks a glyph as tried even if it came out empty, so a failure is not rendered
      // again on each use.
      face.asciiReady[codepoint] = true;
    }
    return face.ascii[codepoint];
  }
  auto it = face.others.find(codepoint);
  if (it == face.others.end()) it = face.others.emplace(codepoint, Rasterise(face, codepoint, 0)).first;
  return it->second;
}

const Glyph& FontCache::GetOutlineGlyph(Face& face, std::uint32_t codepoint, int steps) {
  steps = std::clamp(steps, 1, kMaxOutlineSteps);
  static_assert(kMaxOutlineSteps < 256, "the key keeps the steps in its low byte");
  // Each width is a glyph of its own: 'A' (0x41) with 3 steps has the key 0x4103.
  const std::uint64_t key = (std::uint64_t{codepoint} << 8) | static_cast<std::uint64_t>(steps);
  auto it = face.outlines.find(key);
  if (it == face.outlines.end()) it = face.outlines.emplace(key, Rasterise(face, codepoint, steps)).first;
  return it->second;
}

SDL_Surface* FontCache::PixelsOf(const SDL_Texture* texture) const {
  for (const auto& face : faces_)
    if (face->atlas.get() == texture) return face->pixels.get();
  return nullptr;
}

int FontCache::Kerning(Face& face, std::uint32_t previous, std::uint32_t codepoint) const {
  return previous ? TTF_GetFontKerningSizeGlyphs32(face.font.get(), previous, codepoint) : 0;
}

Glyph FontCache::Rasterise(Face& face, std::uint32_t codepoint, int outlineSteps) {
  Glyph g;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(face.font.get(), codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return g;
  // Set before the early returns below, so a glyph that gets no picture still takes its room in
  // the line.
  g.advance = advance;
  if (codepoint == ' ' || face.full) return g;

  SurfacePtr rendered(TTF_RenderGlyph32_Blended(face.font.get(), codepoint, SDL_Color{255, 255, 255, 255}));
  if (!rendered) return g;
  // FindInk and MakeOutline read raw pixels and rely on this format.
  SurfacePtr picture(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  int margin = 0;
  if (picture && outlineSteps > 0) {
    const float radius = static_cast<float>(outlineSteps) / kOutlineSteps;
    // Filtering reaches a pixel past the shift; one more keeps a clear border to crop to.
    margin = static_cast<int>(std::ceil(radius)) + 2;
    picture = MakeOutline(*picture, radius, margin);
  }
  if (!picture) return g;
  const Ink ink = FindInk(*picture);
  if (ink.w <= 0) return g;
  const SDL_Rect part{ink.x, ink.y, ink.w, ink.h};
  if (!Pack(face, *picture, part, g)) return g;
  // The rendered picture starts at the pen, or left of it for glyphs that overhang.
  g.offsetX = std::min(0, minX) + ink.x - margin;
  // Cropping moved the corner in and the margin moved it out: ink at row 9 with margin 4 gives 5,
  // so an outline lines up with its plain glyph.
  g.offsetY = ink.y - margin;
  return g;
}

bool FontCache::Pack(Face& face, const SDL_Surface& picture, const SDL_Rect& part, Glyph& g) {
  const int w = part.w, h = part.h;
  // Glyphs fill shelves from left to right; one that does not fit opens a new shelf below the
  // tallest of this one. The extra pixel keeps filtering from reading a neighbour.
  if (face.cursorX + w + 1 > kAtlasSize) {
    face.cursorX = 0;
    face.cursorY += face.shelfHeight + 1;
    face.shelfHeight = 0;
  }
  if (face.cursorY + h + 1 > kAtlasSize) {
    // For good: Rasterise then gives new glyphs of this face only their advance, without coming
    // here, so the warning is logged once.
    face.full = true;
    Log::Warning("fonts: glyph atlas of the {} px face is full", face.height);
    return false;
  }
  const SDL_Rect at{face.cursorX, face.cursorY, w, h};
  const auto* partPixels = static_cast<const Uint8*>(picture.pixels) + part.y * picture.pitch + part.x * 4;
  SDL_UpdateTexture(face.atlas.get(), &at, partPixels, picture.pitch);
  if (keepPixels_) {
    if (!face.pixels) face.pixels = MakeArgb(kAtlasSize, kAtlasSize);  // starts clear, as the atlas
    if (face.pixels) {
      for (int y = 0; y < h; ++y) {
        std::memcpy(static_cast<Uint8*>(face.pixels->pixels) + (at.y + y) * face.pixels->pitch + at.x * 4,
                    partPixels + y * picture.pitch, static_cast<size_t>(w) * 4);
      }
    }
  }
  face.cursorX += w + 1;
  face.shelfHeight = std::max(face.shelfHeight, h);

  constexpr float kSize = static_cast<float>(kAtlasSize);
  g.u0 = static_cast<float>(at.x) / kSize;
  g.v0 = static_cast<float>(at.y) / kSize;
  g.u1 = static_cast<float>(at.x + w) / kSize;
  g.v1 = static_cast<float>(at.y + h) / kSize;
  g.width = w;
  g.height = h;
  return true;
}

// Reads one UTF-8 code point and moves `i` past it; `i` must be below text.size() on entry. For E2
// 82 AC the lead gives 2 and asks for two more bytes: 2 << 6 | 0x02 = 0x82, then 0x82 << 6 | 0x2C
// = 0x20AC.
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
    // The offending byte is not consumed: the next call starts at it, so a broken sequence does
    // not swallow the character after it.
    if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return kReplacement;
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  return cp;
}

}  // namespace gorvo::app
