/*
 * Packs PNGs and two generated pictures onto pages in memory, uploads each page as a texture and
 * records where the sprites landed. The order within Load matters: the layout decides where to
 * blit, blitting must finish before the upload, and regions come last because they hold raw
 * pointers to textures that pages_ owns. Find then serves lookups by name, while PixelsOf hands
 * back the surface behind a page if Load kept it.
 */
#include "app/SpriteAtlas.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/Log.h"
#include "engine/render/AtlasPacker.h"

namespace gorvo::app {

using engine::Log;

namespace {

// Load routes these two names to white_ and dot_ instead of regions_, so they are not counted as
// sprites.
constexpr const char* kWhiteName = "#white";
constexpr const char* kDotName = "#dot";

SurfacePtr MakeArgb(int w, int h) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}

SurfacePtr MakeWhite() {
  SurfacePtr s = MakeArgb(8, 8);
  if (s) SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  return s;
}

// White, alpha falling off smoothly to the rim: particles are tinted through vertex colour.
SurfacePtr MakeDot() {
  constexpr int kSize = 32;
  SurfacePtr s = MakeArgb(kSize, kSize);
  if (!s) return s;
  SDL_LockSurface(s.get());
  for (int y = 0; y < kSize; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < kSize; ++x) {
      // Maps pixel centres to -1..1 across the dot: x = 0 gives -0.96875 and x = 31 gives 0.96875,
      // which keeps it symmetrical.
      const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
      const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
      const float r = std::sqrt(dx * dx + dy * dy);
      const float a = std::clamp(1.0f - r, 0.0f, 1.0f);
      // The square root holds the middle bright and steepens the rim: at r = 0.75, a is 0.25 and
      // the alpha 128, not 64. Corners lie beyond r = 1 and are clamped to 0.
      row[x] = SDL_MapRGBA(s->format, 255, 255, 255, static_cast<Uint8>(std::lround(255.0f * std::sqrt(a))));
    }
  }
  SDL_UnlockSurface(s.get());
  return s;
}

// Copies `src` to (x, y) of `page` and repeats its outermost pixels into the padding.
void BlitExtruded(SDL_Surface* src, SDL_Surface* page, int x, int y, int pad) {
  const int w = src->w;
  const int h = src->h;
  // Without this the blit would blend with the empty page instead of copying colour and alpha as
  // they are.
  SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
  SDL_Rect to{x, y, w, h};
  SDL_BlitSurface(src, nullptr, page, &to);
  // For x = 10, w = 8 and pad = 2, columns 9 and 8 repeat the first source column, and columns 18
  // and 19 the last. Filtering at a sprite's edge then meets its own colour.
  for (int i = 1; i <= pad; ++i) {
    SDL_Rect left{0, 0, 1, h}, leftTo{x - i, y, 1, h};
    SDL_Rect right{w - 1, 0, 1, h}, rightTo{x + w - 1 + i, y, 1, h};
    SDL_Rect top{0, 0, w, 1}, topTo{x, y - i, w, 1};
    SDL_Rect bottom{0, h - 1, w, 1}, bottomTo{x, y + h - 1 + i, w, 1};
    SDL_BlitSurface(src, &left, page, &leftTo);
    SDL_BlitSurface(src, &right, page, &rightTo);
    SDL_BlitSurface(src, &top, page, &topTo);
    SDL_BlitSurface(src, &bottom, page, &bottomTo);
  }
}

}  // namespace

// The layout numbers pages from zero and those numbers index pages_ directly, so pages_ must be
// empty on entry.
bool SpriteAtlas::Load(SDL_Renderer* renderer, const std::vector<std::filesystem::path>& directories) {
  // Sorted by name so that the packing, and with it every run's atlas, is the same.
  std::map<std::string, SurfacePtr> images;
  for (const std::filesystem::path& dir : directories) {
    std::error_code ec;
    // A missing directory is passed over without a message.
    if (!std::filesystem::is_directory(dir, ec)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
      if (entry.path().extension() != ".png") continue;
      const std::string name = entry.path().stem().string();
      // Only pictures that loaded are in the map, so when a file fails, one of the same name in a
      // later directory can still take its place.
      if (images.count(name)) continue;
      SurfacePtr loaded(IMG_Load(entry.path().string().c_str()));
      if (!loaded) {
        Log::Warning("sprites: cannot load {}: {}", entry.path().string(), IMG_GetError());
        continue;
      }
      SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
      if (argb) images.emplace(name, std::move(argb));
    }
  }
  images.emplace(kWhiteName, MakeWhite());
  images.emplace(kDotName, MakeDot());

  std::vector<std::string> names;
  std::vector<engine::AtlasSize> sizes;
  for (const auto& [name, surface] : images) {
    // A built-in picture that could not be made is null here. Skipping it in both lists keeps
    // names, sizes and the layout's placements on one shared index.
    if (!surface) continue;
    names.push_back(name);
    sizes.push_back({surface->w, surface->h});
  }
  const engine::AtlasLayout layout = engine::PackAtlas(sizes, kPageSize, kPageSize, kPadding);

  std::vector<SurfacePtr> pageSurfaces;
  for (int p = 0; p < layout.pageCount; ++p) {
    pageSurfaces.push_back(MakeArgb(kPageSize, kPageSize));
    if (!pageSurfaces.back()) return false;
    // Fully transparent, so the gaps between sprites show nothing.
    SDL_FillRect(pageSurfaces.back().get(), nullptr, 0);
  }
  for (size_t i = 0; i < names.size(); ++i) {
    const engine::AtlasPlacement& at = layout.placements[i];
    // A negative page marks a picture the packer could not place; the region loop below skips it
    // by the same test.
    if (at.page < 0) {
      Log::Warning("sprites: '{}' ({}x{}) is larger than an atlas page; skipped", names[i], sizes[i].width,
                   sizes[i].height);
      continue;
    }
    BlitExtruded(images[names[i]].get(), pageSurfaces[static_cast<size_t>(at.page)].get(), at.x, at.y, kPadding);
  }
  for (const SurfacePtr& s : pageSurfaces) {
    TexturePtr texture(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize));
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, s->pixels, s->pitch) != 0) {
      Log::Error("sprites: cannot make an atlas texture: {}", SDL_GetError());
      return false;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    pages_.push_back(std::move(texture));
  }
  // Surfaces and textures were added in the same order, so one page number serves both. On other
  // renderers the surfaces are freed when Load returns.
  if (IsSoftwareRenderer(renderer)) pagePixels_ = std::move(pageSurfaces);

  constexpr float kPage = static_cast<float>(kPageSize);
  for (size_t i = 0; i < names.size(); ++i) {
    const engine::AtlasPlacement& at = layout.placements[i];
    if (at.page < 0) continue;
    SpriteRegion r;
    r.texture = pages_[static_cast<size_t>(at.page)].get();
    r.width = sizes[i].width;
    r.height = sizes[i].height;
    // The uvs span the sprite without its padding: x = 512 and width 256 on a 2048 page give 0.25
    // to 0.375.
    r.u0 = static_cast<float>(at.x) / kPage;
    r.v0 = static_cast<float>(at.y) / kPage;
    r.u1 = static_cast<float>(at.x + r.width) / kPage;
    r.v1 = static_cast<float>(at.y + r.height) / kPage;
    if (names[i] == kWhiteName) {
      // The centre texel only, so filtering never reaches the block's edge.
      const float cu = (r.u0 + r.u1) * 0.5f, cv = (r.v0 + r.v1) * 0.5f;
      white_ = r;
      white_.u0 = white_.u1 = cu;
      white_.v0 = white_.v1 = cv;
    } else if (names[i] == kDotName) {
      dot_ = r;
    } else {
      regions_.emplace(names[i], r);
    }
  }
  Log::Info("sprites: {} sprites on {} atlas page(s)", regions_.size(), pages_.size());
  return !pages_.empty();
}

SDL_Surface* SpriteAtlas::PixelsOf(const SDL_Texture* texture) const {
  // Runs over the kept surfaces, not the textures, so it gives null for everything when none were
  // kept.
  for (size_t i = 0; i < pagePixels_.size(); ++i)
    if (pages_[i].get() == texture) return pagePixels_[i].get();
  return nullptr;
}

const SpriteRegion* SpriteAtlas::Find(const std::string& name) const {
  auto it = regions_.find(name);
  if (it != regions_.end()) return &it->second;
  // insert reports true only for a name not yet in the set, which limits the warning to the first
  // miss. An empty name gives null silently.
  if (!name.empty() && reportedMissing_.insert(name).second) Log::Warning("sprites: no sprite '{}'", name);
  return nullptr;
}

}  // namespace gorvo::app
