#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/PixelSource.h"
#include "app/SdlPtr.h"

namespace gorvo::app {

// A sprite's place in the atlas: texture and normalised uv corners (top left, bottom right).
struct SpriteRegion {
  SDL_Texture* texture = nullptr;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  int width = 0;  // source pixels
  int height = 0;
};

// Every sprite PNG packed into a few large textures, so that consecutive sprites share a
// texture and batch into one draw call. A sprite's name is its file name without ".png";
// directories are searched in the order given and the first file of a name wins. Two built-in
// regions are packed too: a white block for untextured shapes (trails) and a soft round
// dot for particles without a sprite. Pages are ARGB8888, the software renderer's fastest
// format to blit from.
class SpriteAtlas final : public PixelSource {
 public:
  static constexpr int kPageSize = 2048;
  static constexpr int kPadding = 2;

  // Logs and skips files that fail to load; false when no page could be made at all.
  bool Load(SDL_Renderer* renderer, const std::vector<std::filesystem::path>& directories);

  // Null for an unknown name (logged once per name).
  const SpriteRegion* Find(const std::string& name) const;
  const SpriteRegion& white() const { return white_; }
  const SpriteRegion& dot() const { return dot_; }
  size_t spriteCount() const { return regions_.size(); }
  size_t pageCount() const { return pages_.size(); }

  SDL_Surface* PixelsOf(const SDL_Texture* texture) const override;

 private:
  std::vector<TexturePtr> pages_;
  std::vector<SurfacePtr> pagePixels_;  // by page; kept on the software renderer only
  std::unordered_map<std::string, SpriteRegion> regions_;
  SpriteRegion white_;
  SpriteRegion dot_;
  mutable std::unordered_set<std::string> reportedMissing_;
};

}  // namespace gorvo::app
