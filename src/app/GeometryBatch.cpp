/*
 * Gathers vertices and indices into two buffers that share one texture and sends them to SDL in a
 * single draw call. Quad is built on the same three calls open to callers: BeginRun, then Vertex,
 * then Triangle with indices counted from the run's start. BeginFrame must come first, since Quad
 * drops what lies outside the size it sets. Geometry stays in the buffers until Flush, so the last
 * batch of a frame needs one explicit call.
 */
#include "app/GeometryBatch.h"

#include <algorithm>

namespace gorvo::app {

GeometryBatch::GeometryBatch(SDL_Renderer* renderer, std::vector<const PixelSource*> sources) : renderer_(renderer) {
  vertices_.reserve(kMaxVertices);
  // A quad takes 4 vertices and 6 indices, hence the factor 3/2: 32768 vertices go with 49152
  // indices.
  indices_.reserve(kMaxVertices * 3 / 2);
  if (IsSoftwareRenderer(renderer)) copies_ = std::make_unique<SoftwareCopyCache>(renderer, std::move(sources));
}

void GeometryBatch::BeginFrame(int width, int height) {
  width_ = static_cast<float>(width);
  height_ = static_cast<float>(height);
  if (copies_) copies_->NextFrame();
}

void GeometryBatch::BeginRun(SDL_Texture* texture, int maxVertices) {
  // The flush comes before texture_ changes, because Flush draws the buffered triangles with the
  // old texture_.
  if (texture != texture_ || static_cast<int>(vertices_.size()) + maxVertices > kMaxVertices) Flush();
  texture_ = texture;
  runBase_ = static_cast<int>(vertices_.size());
}

void GeometryBatch::Vertex(SDL_FPoint position, SDL_Color color, SDL_FPoint uv) {
  vertices_.push_back({position, color, uv});
}

void GeometryBatch::Triangle(int a, int b, int c) {
  indices_.push_back(runBase_ + a);
  indices_.push_back(runBase_ + b);
  indices_.push_back(runBase_ + c);
}

void GeometryBatch::Quad(SDL_Texture* texture, const SDL_FPoint corners[4], SDL_Color color, float u0, float v0,
                         float u1, float v1) {
  const auto [minX, maxX] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const auto [minY, maxY] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  if (maxX <= 0.0f || maxY <= 0.0f || minX >= width_ || minY >= height_) return;
  SDL_FPoint c[4] = {corners[0], corners[1], corners[2], corners[3]};
  // This runs before BeginRun so that the run starts on the texture the quad will really use.
  if (copies_ && copies_->Redirect(texture, c, color, u0, v0, u1, v1) == SoftwareCopyCache::Outcome::Invisible) return;
  BeginRun(texture, 4);
  Vertex(c[0], color, {u0, v0});
  Vertex(c[1], color, {u1, v0});
  Vertex(c[2], color, {u1, v1});
  Vertex(c[3], color, {u0, v1});
  Triangle(0, 1, 2);
  Triangle(0, 2, 3);
}

void GeometryBatch::Flush() {
  if (!indices_.empty()) {
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawCalls_;
  }
  // Vertices that no triangle used are dropped here too, even when nothing was drawn.
  vertices_.clear();
  indices_.clear();
  runBase_ = 0;
}

}  // namespace gorvo::app
