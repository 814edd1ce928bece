/*
 * Keeps the text in its scene's render registry while enabled; construction goes through
 * SetFontSize, so a negative size becomes 0.
 */
#include "engine/render/WorldText.h"

#include "engine/scene/Scene.h"

namespace gorvo::engine {

WorldText::WorldText(std::string text, float fontSize) : Renderer(RenderKind::Text), text_(std::move(text)) {
  SetFontSize(fontSize);
}

void WorldText::OnEnable() { RenderRegistry::Of(scene()).Add(this); }
void WorldText::OnDisable() { RenderRegistry::Of(scene()).Remove(this); }

}  // namespace gorvo::engine
