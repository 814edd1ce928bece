/*
 * Keeps the sprite in its scene's render registry from enable to disable; drawing data is just
 * stored for others to read.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/Scene.h"

namespace gorvo::engine {

SpriteRenderer::SpriteRenderer(std::string spriteName, Vec2 drawnSize)
    : Renderer(RenderKind::Sprite), sprite_(std::move(spriteName)), size_(drawnSize) {}

void SpriteRenderer::OnEnable() { RenderRegistry::Of(scene()).Add(this); }
void SpriteRenderer::OnDisable() { RenderRegistry::Of(scene()).Remove(this); }

}  // namespace gorvo::engine
