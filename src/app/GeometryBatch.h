#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "app/PixelSource.h"
#include "app/SoftwareCopyCache.h"

namespace gorvo::app {

// Collects textured triangles and hands them to SDL_RenderGeometry in as few calls as
// possible: a call is made only when the texture changes, the buffer is full, or on Flush.
// Quads wholly outside the output are dropped. On the software renderer, quads that SDL would
// stretch or mirror are drawn from pre-scaled copies cut from `sources` (SoftwareCopyCache).
class GeometryBatch {
 public:
  GeometryBatch(SDL_Renderer* renderer, std::vector<const PixelSource*> sources);

  // Starts a frame drawn to an output of `width` x `height` pixels.
  void BeginFrame(int width, int height);
  // Corners in screen pixels, in order top-left, top-right, bottom-right, bottom-left of the
  // image; uv = (u0, v0) top left to (u1, v1) bottom right.
  void Quad(SDL_Texture* texture, const SDL_FPoint corners[4], SDL_Color color, float u0, float v0, float u1, float v1);
  // Starts a run of vertices on `texture`; Vertex and Index then append to it (indices are
  // relative to the run's first vertex). `maxVertices` must fit in one batch.
  void BeginRun(SDL_Texture* texture, int maxVertices);
  void Vertex(SDL_FPoint position, SDL_Color color, SDL_FPoint uv);
  void Triangle(int a, int b, int c);
  void Flush();

  int drawCalls() const { return drawCalls_; }
  void ResetStats() { drawCalls_ = 0; }

  static constexpr int kMaxVertices = 1 << 15;

 private:
  SDL_Renderer* renderer_;
  std::unique_ptr<SoftwareCopyCache> copies_;  // software renderer only
  SDL_Texture* texture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  int runBase_ = 0;
  int drawCalls_ = 0;
  float width_ = 0.0f, height_ = 0.0f;
};

}  // namespace gorvo::app
