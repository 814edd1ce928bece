#include "app/GeometryBatch.h"

namespace gorvo::app {

GeometryBatch::GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {
  vertices_.reserve(kMaxVertices);
  indices_.reserve(kMaxVertices * 3 / 2);
}

void GeometryBatch::BeginRun(SDL_Texture* texture, int maxVertices) {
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
  BeginRun(texture, 4);
  Vertex(corners[0], color, {u0, v0});
  Vertex(corners[1], color, {u1, v0});
  Vertex(corners[2], color, {u1, v1});
  Vertex(corners[3], color, {u0, v1});
  Triangle(0, 1, 2);
  Triangle(0, 2, 3);
}

void GeometryBatch::Flush() {
  if (!indices_.empty()) {
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawCalls_;
  }
  vertices_.clear();
  indices_.clear();
  runBase_ = 0;
}

}  // namespace gorvo::app
