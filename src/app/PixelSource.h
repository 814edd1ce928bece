#pragma once

#include <SDL2/SDL.h>

namespace gorvo::app {

// Texture owners that keep a copy of their textures' pixels in memory, so that pre-scaled
// copies can be cut from them (SoftwareCopyCache). Only the software renderer needs one:
// the copy is kept only there, since SDL cannot read a texture back.
class PixelSource {
 public:
  // The ARGB8888 pixels `texture` was last updated with; null if the texture is not this
  // owner's or no copy is kept. Read only.
  virtual SDL_Surface* PixelsOf(const SDL_Texture* texture) const = 0;

 protected:
  ~PixelSource() = default;
};

inline bool IsSoftwareRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace gorvo::app
