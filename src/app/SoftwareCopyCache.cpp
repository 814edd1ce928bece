/*
 * Swaps a scaled or mirrored quad for a ready-made picture. NextFrame opens the frame; Redirect
 * then turns each quad into a key, looks it up in copies_ and, on a miss, consults seen_ before
 * Make renders the pixels into scratch_ and Place finds them a page. A failure comes back as false
 * and sets resetDue_, which NextFrame alone acts on, so the copies handed out during a frame stay
 * put until it ends. A quad that cannot be served goes out untouched.
 */
#include "app/SoftwareCopyCache.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/base/Log.h"

namespace gorvo::app {

using engine::Log;

namespace {

bool FitsInt16(int v) { return v >= 0 && v <= 0x7FFF; }

}  // namespace

// The last step folds high bits into low ones, because the tables keep only the low bits of the
// hash as a slot number.
std::uint32_t SoftwareCopyCache::HashOf(const Key& k) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull;
  for (const int v : {int{k.source}, int{k.flips}, int{k.sx}, int{k.sy}, int{k.sw}, int{k.sh}, int{k.dw}, int{k.dh}})
    h = (h ^ static_cast<std::uint32_t>(v)) * 0x100000001B3ull;
  return static_cast<std::uint32_t>(h ^ (h >> 29));
}

template <typename Value>
const Value* SoftwareCopyCache::Table<Value>::Find(const Key& key) const {
  constexpr std::uint32_t kMask = kTableSize - 1;
  // The probe needs no bound: Insert stops at half full, so an empty slot always ends it.
  for (std::uint32_t i = HashOf(key) & kMask;; i = (i + 1) & kMask) {
    if (!used_[i]) return nullptr;
    if (keys_[i] == key) return &values_[i];
  }
}

template <typename Value>
bool SoftwareCopyCache::Table<Value>::Insert(const Key& key, const Value& value) {
  // Checked before probing, so once 2048 keys are in, even storing a present key again is refused.
  if (count_ >= kTableSize / 2) return false;
  constexpr std::uint32_t kMask = kTableSize - 1;
  std::uint32_t i = HashOf(key) & kMask;
  while (used_[i] && !(keys_[i] == key)) i = (i + 1) & kMask;
  if (!used_[i]) ++count_;
  used_[i] = 1;
  keys_[i] = key;
  values_[i] = value;
  return true;
}

template <typename Value>
void SoftwareCopyCache::Table<Value>::Clear() {
  std::fill(used_.begin(), used_.end(), std::uint8_t{0});
  count_ = 0;
}

// scratch_ holds one full page of pixels, the largest copy Redirect lets through to Make.
SoftwareCopyCache::SoftwareCopyCache(SDL_Renderer* renderer, std::vector<const PixelSource*> sources)
    : renderer_(renderer), owners_(std::move(sources)), scratch_(static_cast<size_t>(kPageSize) * kPageSize) {
  sources_.reserve(32);
  pages_.reserve(kMaxPages);
}

void SoftwareCopyCache::NextFrame() {
  ++frame_;
  // This slot still holds the keys of two frames ago; the other one holds last frame's and must
  // survive.
  seen_[frame_ & 1].Clear();
  if (resetDue_) Reset();
}

// Pages keep their textures and their opaque or blended kind; only the cursors go back, and old
// pixels stay until overwritten. seen_ is left alone, so keys noted in the last frame get their
// copies straight away.
void SoftwareCopyCache::Reset() {
  copies_.Clear();
  for (Page& page : pages_) page.cursorX = page.cursorY = page.shelfHeight = 0;
  resetDue_ = false;
}

// Gives the texture's index in sources_, or -1 when no owner keeps its pixels. Entries are never
// removed or reordered, so an index stored in a key stays valid.
int SoftwareCopyCache::SourceIndex(const SDL_Texture* texture) {
  for (size_t i = 0; i < sources_.size(); ++i) {
    Source& s = sources_[i];
    if (s.texture != texture) continue;
    // Owners may start keeping pixels late (a glyph atlas's first glyph).
    if (!s.pixels)
      for (const PixelSource* owner : owners_)
        if (!s.pixels) s.pixels = owner->PixelsOf(texture);
    return s.pixels ? static_cast<int>(i) : -1;
  }
  Source s{texture, nullptr};
  for (const PixelSource* owner : owners_)
    if (!s.pixels) s.pixels = owner->PixelsOf(texture);
  sources_.push_back(s);
  return s.pixels ? static_cast<int>(sources_.size() - 1) : -1;
}

SoftwareCopyCache::Outcome SoftwareCopyCache::Redirect(SDL_Texture*& texture, SDL_FPoint c[4], SDL_Color color,
                                                       float& u0, float& v0, float& u1, float& v1) {
  // SDL copies two triangles as one rectangle only when they are upright with one colour; it
  // then takes the first corner as the top left only when the corners run in screen order.
  if (!(c[0].x == c[3].x && c[1].x == c[2].x && c[0].y == c[1].y && c[2].y == c[3].y && c[0].x < c[1].x &&
        c[0].y < c[3].y))
    return Outcome::Unchanged;
  const int source = SourceIndex(texture);
  if (source < 0) return Outcome::Unchanged;
  const SDL_Surface& pixels = *sources_[static_cast<size_t>(source)].pixels;

  // The rectangles SDL works out for the copy (SDL_SW_RenderGeometryRaw, then the software
  // renderer's truncation of the destination), with the same float arithmetic.
  const int tw = pixels.w, th = pixels.h;
  // The casts truncate, and the width is taken from the truncated start, not from u0 itself.
  int sx = static_cast<int>(u0 * static_cast<float>(tw));
  int sy = static_cast<int>(v0 * static_cast<float>(th));
  int sw = static_cast<int>(u1 * static_cast<float>(tw) - static_cast<float>(sx));
  int sh = static_cast<int>(v1 * static_cast<float>(th) - static_cast<float>(sy));
  std::uint8_t flips = 0;
  // A negative width means mirrored uvs. With u0 = 0.5, u1 = 0.25 and a 2048 wide texture, sx is
  // 1024 and sw -512, which becomes sx 512, sw 512 and flip bit 1.
  if (sw < 0) {
    flips |= 1;
    sw = -sw;
    sx -= sw;
  }
  if (sh < 0) {
    flips |= 2;
    sh = -sh;
    sy -= sh;
  }
  const int dw = static_cast<int>(c[2].x - c[0].x);
  const int dh = static_cast<int>(c[2].y - c[0].y);
  if (sw == 0 || sh == 0 || dw <= 0 || dh <= 0) return Outcome::Unchanged;
  if (flips == 0 && sw == dw && sh == dh) return Outcome::Unchanged;  // SDL blits it 1:1 already
  // The drawn size must fit scratch_ and a page, and the source rectangle must lie inside the
  // picture, because Make reads its pixels directly.
  if (dw > kPageSize || dh > kPageSize || sx < 0 || sy < 0 || sx + sw > tw || sy + sh > th || !FitsInt16(sx) ||
      !FitsInt16(sy))
    return Outcome::Unchanged;

  const Key key{static_cast<std::int16_t>(source), flips,
                static_cast<std::int16_t>(sx),     static_cast<std::int16_t>(sy),
                static_cast<std::int16_t>(sw),     static_cast<std::int16_t>(sh),
                static_cast<std::int16_t>(dw),     static_cast<std::int16_t>(dh)};
  const Copy* copy = copies_.Find(key);
  Copy made;
  if (!copy) {
    // frame_ + 1 has the parity of the previous frame: in frame 7 this looks in seen_[0], filled
    // during frame 6, and a miss is noted in seen_[1] for frame 8 to find.
    if (!seen_[(frame_ + 1) & 1].Find(key)) {
      seen_[frame_ & 1].Insert(key, 1);
      return Outcome::Unchanged;
    }
    // Once a reset is due nothing more is made this frame, but copies already in the table are
    // still used.
    if (resetDue_ || !Make(key, made) || !copies_.Insert(key, made)) {
      resetDue_ = true;
      seen_[frame_ & 1].Insert(key, 1);  // so that it is made at once after the reset
      return Outcome::Unchanged;
    }
    copy = &made;
  }
  // Empty results are cached as well, so a fully transparent picture is examined once and then
  // skipped cheaply.
  if (copy->w == 0) return Outcome::Invisible;
  // Opaque copies are drawn without blending, which a faded quad needs.
  if (copy->opaque && color.a != 255) return Outcome::Unchanged;
  // Whole pixels, so that SDL's truncation leaves them as they are.
  const float x0 = static_cast<float>(static_cast<int>(c[0].x) + copy->left);
  // A corner at 10.7 with a trimmed margin of 3 lands on 10 + 3 = 13.
  const float y0 = static_cast<float>(static_cast<int>(c[0].y) + copy->top);
  const float x1 = x0 + static_cast<float>(copy->w), y1 = y0 + static_cast<float>(copy->h);
  c[0] = {x0, y0};
  c[1] = {x1, y0};
  c[2] = {x1, y1};
  c[3] = {x0, y1};
  constexpr float kSize = static_cast<float>(kPageSize);
  texture = pages_[static_cast<size_t>(copy->page)].texture.get();
  // Mirroring is already in the pixels, so these uvs always run forwards: x 256 and w 128 give
  // 0.25 to 0.375.
  u0 = static_cast<float>(copy->x) / kSize;
  v0 = static_cast<float>(copy->y) / kSize;
  u1 = static_cast<float>(copy->x + copy->w) / kSize;
  v1 = static_cast<float>(copy->y + copy->h) / kSize;
  return Outcome::Redirected;
}

// Builds the picture in scratch_ at its drawn size, trims it and uploads the rest to a page. An
// SDL error while wrapping or stretching, or no room on the pages, gives false.
bool SoftwareCopyCache::Make(const Key& key, Copy& out) {
  SDL_Surface* source = sources_[static_cast<size_t>(key.source)].pixels;
  const int w = key.dw, h = key.dh;
  // The surface borrows scratch_ as its pixels, with rows packed w apart, so the loops below can
  // index by y * w + x.
  SurfacePtr copy(SDL_CreateRGBSurfaceWithFormatFrom(scratch_.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888));
  if (!copy) return false;
  SDL_Rect from{key.sx, key.sy, key.sw, key.sh};
  // Redirect leaves unmirrored pictures of equal size to SDL, so this branch serves mirrored ones,
  // which need no stretching.
  if (key.sw == w && key.sh == h) {
    for (int y = 0; y < h; ++y) {
      std::memcpy(&scratch_[static_cast<size_t>(y * w)],
                  static_cast<const Uint8*>(source->pixels) + (from.y + y) * source->pitch + from.x * 4,
                  static_cast<size_t>(w) * 4);
    }
  } else if (SDL_SoftStretchLinear(source, &from, copy.get(), nullptr) != 0) {
    Log::Warning("sprites: cannot stretch a copy: {}", SDL_GetError());
    return false;
  }
  // SDL mirrors after stretching, pixel for pixel.
  if (key.flips & 1)
    for (int y = 0; y < h; ++y)
      std::reverse(&scratch_[static_cast<size_t>(y * w)], &scratch_[static_cast<size_t>(y * w + w)]);
  // Rows swap in pairs from the outside in; with h = 5, rows 0 and 4, then 1 and 3, and row 2
  // stays.
  if (key.flips & 2)
    for (int y = 0; y < h / 2; ++y)
      std::swap_ranges(&scratch_[static_cast<size_t>(y * w)], &scratch_[static_cast<size_t>(y * w + w)],
                       &scratch_[static_cast<size_t>((h - 1 - y) * w)]);
  // Trimmed to what is not fully transparent.
  int left = w, top = h, right = -1, bottom = -1;
  // Judged over the whole drawn rectangle, so an opaque copy is never a trimmed one.
  bool opaque = true;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Uint32 alpha = scratch_[static_cast<size_t>(y * w + x)] >> 24;
      opaque = opaque && alpha == 255;
      if (alpha == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  out = {};
  // No page space is taken, and the zero width tells Redirect that the quad is invisible.
  if (right < 0) return true;  // nothing shows
  out.left = static_cast<std::int16_t>(left);
  out.top = static_cast<std::int16_t>(top);
  out.w = static_cast<std::int16_t>(right - left + 1);
  out.h = static_cast<std::int16_t>(bottom - top + 1);
  out.opaque = opaque;
  if (!Place(opaque, out.w, out.h, out)) return false;
  const SDL_Rect at{out.x, out.y, out.w, out.h};
  // Starts at the first kept pixel but steps by the full row of w pixels, which skips the trimmed
  // margins.
  SDL_UpdateTexture(pages_[static_cast<size_t>(out.page)].texture.get(), &at,
                    &scratch_[static_cast<size_t>(top * w + left)], w * 4);
  return true;
}

// Fills pages in shelves: copies run left to right, and each shelf is as tall as its tallest copy.
bool SoftwareCopyCache::Place(bool opaque, int w, int h, Copy& out) {
  const auto fits = [&](Page& page) {
    if (page.opaque != opaque) return false;
    // With cursorX at 900, a copy 200 wide would end at 1100, past 1024, so a new shelf starts
    // below the current one.
    if (page.cursorX + w > kPageSize) {
      page.cursorX = 0;
      page.cursorY += page.shelfHeight;
      page.shelfHeight = 0;
    }
    return page.cursorY + h <= kPageSize;
  };
  size_t index = 0;
  while (index < pages_.size() && !fits(pages_[index])) ++index;
  if (index == pages_.size()) {
    if (pages_.size() >= kMaxPages) return false;
    Page page;
    page.texture.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize));
    if (!page.texture) {
      Log::Warning("sprites: cannot make a page of copies: {}", SDL_GetError());
      return false;
    }
    // The blend mode belongs to the texture, which is why opaque and blended copies cannot share a
    // page.
    SDL_SetTextureBlendMode(page.texture.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    page.opaque = opaque;
    pages_.push_back(std::move(page));
  }
  Page& page = pages_[index];
  out.page = static_cast<std::int16_t>(index);
  out.x = static_cast<std::int16_t>(page.cursorX);
  out.y = static_cast<std::int16_t>(page.cursorY);
  // Copies sit edge to edge without padding, since they are drawn 1:1 on whole pixels.
  page.cursorX += w;
  page.shelfHeight = std::max(page.shelfHeight, h);
  return true;
}

}  // namespace gorvo::app
