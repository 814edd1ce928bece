#pragma once

#include <SDL2/SDL.h>

#include <vector>

#include "app/GeometryBatch.h"
#include "app/SpriteAtlas.h"
#include "app/TextPainter.h"
#include "engine/ui/UiDrawItem.h"

namespace gorvo::engine {
class Canvas;
class Scene;
}  // namespace gorvo::engine

namespace gorvo::app {

// Draws a scene's UI canvases over the world, in the canvases' sorting order, through the
// same batch as the sprites: images (tinted, faded, filled horizontally, vertically or
// radially as geometry) and texts (aligned, wrapped to their rectangle). Canvases must already
// know the window's size (Canvas::SetScreenSize).
class CanvasRenderer {
 public:
  CanvasRenderer(SpriteAtlas& atlas, TextPainter& text, GeometryBatch& batch);

  // Returns the number of items drawn.
  int Draw(const engine::Scene& scene);

 private:
  void DrawImage(const engine::UiDrawItem& item);
  void DrawText(const engine::UiDrawItem& item);

  SpriteAtlas& atlas_;
  TextPainter& text_;
  GeometryBatch& batch_;
  std::vector<engine::Canvas*> canvases_;
  std::vector<engine::UiDrawItem> items_;
};

}  // namespace gorvo::app
