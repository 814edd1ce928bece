#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "app/PixelSource.h"
#include "app/SdlPtr.h"

namespace gorvo::app {

// SDL's software renderer draws every upright textured quad as one copy; a copy that is
// scaled or mirrored costs 4-8 times a straight one, because SDL stretches the picture into a
// fresh surface on every draw. This keeps such pictures pre-stretched (and pre-mirrored) at the
// exact pixel size they are drawn at, made the way SDL makes its own, so that the frame blits
// them 1:1 and the pixels come out the same. A picture gets a copy the second frame running it
// is drawn at one size (a size that changes every frame, as in a zoom, is left to SDL). Copies
// are trimmed to the part that is not fully transparent (blending the rest changes nothing),
// and copies with no transparent pixel go to pages drawn without blending.
//
// Copies are cut from the pixels their owners keep (PixelSource). When the pages or the table
// fill up, every copy is dropped at the start of the next frame and made again as needed.
class SoftwareCopyCache {
 public:
  SoftwareCopyCache(SDL_Renderer* renderer, std::vector<const PixelSource*> sources);

  // Called before each frame's first quad.
  void NextFrame();

  enum class Outcome { Unchanged, Redirected, Invisible };
  // For a quad GeometryBatch is about to emit (corners top-left, top-right, bottom-right,
  // bottom-left; uv (u0, v0) at the first, (u1, v1) at the third): when it has, or now gets,
  // a copy, points the texture, corners and uvs at it (Redirected), or finds that the quad
  // draws nothing at all (Invisible).
  Outcome Redirect(SDL_Texture*& texture, SDL_FPoint corners[4], SDL_Color color, float& u0, float& v0, float& u1,
                   float& v1);

  static constexpr int kPageSize = 1024;
  static constexpr int kMaxPages = 6;
  static constexpr int kTableSize = 4096;  // per table; a power of two

 private:
  // A picture as SDL would copy it: source rectangle, drawn size, mirroring.
  struct Key {
    std::int16_t source = -1;  // index into textures_
    std::uint8_t flips = 0;    // bit 0 mirrored left-right, bit 1 upside down
    std::int16_t sx = 0, sy = 0, sw = 0, sh = 0;
    std::int16_t dw = 0, dh = 0;
    bool operator==(const Key&) const = default;
  };
  static std::uint32_t HashOf(const Key& key);
  // The trimmed part of the drawn rectangle, and where it is kept.
  struct Copy {
    std::int16_t left = 0, top = 0;  // from the drawn rectangle's top left
    std::int16_t w = 0, h = 0;       // 0 when nothing shows
    std::int16_t page = 0;
    std::int16_t x = 0, y = 0;
    bool opaque = false;
  };
  // Open addressing with linear probing; cleared whole, never entry by entry.
  template <typename Value>
  class Table {
   public:
    Table() : keys_(kTableSize), values_(kTableSize), used_(kTableSize, 0) {}
    const Value* Find(const Key& key) const;
    bool Insert(const Key& key, const Value& value);  // false when more than half full
    void Clear();

   private:
    std::vector<Key> keys_;
    std::vector<Value> values_;
    std::vector<std::uint8_t> used_;
    int count_ = 0;
  };
  struct Page {
    TexturePtr texture;
    bool opaque = false;
    int cursorX = 0, cursorY = 0, shelfHeight = 0;
  };
  struct Source {
    const SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr;
  };

  int SourceIndex(const SDL_Texture* texture);
  bool Make(const Key& key, Copy& out);
  // A free spot of w x h on a page of the kind; false when the pages are full.
  bool Place(bool opaque, int w, int h, Copy& out);
  void Reset();

  SDL_Renderer* renderer_;
  std::vector<const PixelSource*> owners_;
  std::vector<Source> sources_;  // every texture asked about; pixels null when none are kept
  std::vector<Page> pages_;
  std::vector<Uint32> scratch_;  // one copy's pixels while it is made
  Table<Copy> copies_;
  Table<std::uint8_t> seen_[2];  // pictures drawn last frame and this frame, by frame parity
  std::uint32_t frame_ = 0;
  bool resetDue_ = false;
};

}  // namespace gorvo::app
