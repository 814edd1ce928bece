#pragma once

#include <SDL2/SDL.h>

#include <vector>

#include "app/CanvasRenderer.h"
#include "app/FontCache.h"
#include "app/GeometryBatch.h"
#include "app/SpriteAtlas.h"
#include "app/TextPainter.h"
#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/render/DrawList.h"

namespace gorvo::engine {
class Camera;
class ParticleEmitter;
class RenderRegistry;
class Scene;
class SpriteRenderer;
class TrailRenderer;
class WorldText;
}  // namespace gorvo::engine

namespace gorvo::app {

// Draws a scene as its main camera sees it: every registered sprite, text, trail and particle,
// back to front, then its UI canvases on top, all batched into SDL_RenderGeometry calls.
// Drawables outside the view are skipped.
class SceneRenderer {
 public:
  struct Stats {
    int drawn = 0;
    int culled = 0;
    int uiDrawn = 0;
    int drawCalls = 0;
  };

  SceneRenderer(SDL_Renderer* renderer, SpriteAtlas& atlas, FontCache& fonts);

  // Sets the main camera's aspect to the output's, clears to its background colour and draws.
  // Without a camera it draws only the canvases, over black.
  void Draw(const engine::Scene& scene, int pixelWidth, int pixelHeight);
  const Stats& stats() const { return stats_; }

 private:
  void DrawWorld(const engine::RenderRegistry& registry, engine::Camera& camera);
  SDL_FPoint ToScreen(engine::Vec2 world) const;
  bool Visible(engine::Vec2 centre, float radius) const;
  void DrawSprite(const engine::SpriteRenderer& sprite);
  void DrawText(const engine::WorldText& text);
  void DrawTrail(const engine::TrailRenderer& trail);
  void DrawParticles(const engine::ParticleEmitter& emitter);

  SDL_Renderer* renderer_;
  SpriteAtlas& atlas_;
  GeometryBatch batch_;
  TextPainter text_;
  CanvasRenderer canvas_;
  std::vector<engine::DrawItem> drawList_;
  Stats stats_;
  // The frame's view: camera centre, pixels per world unit and output size.
  engine::Vec2 eye_{};
  float pixelsPerUnit_ = 1.0f;
  float width_ = 0.0f, height_ = 0.0f;
};

}  // namespace gorvo::app
