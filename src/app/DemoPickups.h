#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace gorvo {
struct GameAssets;
}
namespace gorvo::engine {
class Button;
class GameObject;
class Scene;
class Text;
}  // namespace gorvo::engine

namespace gorvo::app {

// The pickups and effects of the game in the demo, through the game's own pools, templates and
// sprite catalogue: coins that fly to the hero and count on the HUD, a row of boosts and a
// weapon drop, the boss chest off screen with its pointer, a breakable chest, and a repeating
// round of hits, blood, an explosion, lightning, a photon streak and floating numbers of every
// style around the enemies. The tables, templates and physics layers come from `assets`.
void BuildDemoPickups(engine::Scene& scene, const GameAssets& assets, engine::GameObject& hero,
                      std::vector<engine::Ref<engine::GameObject>> enemies, engine::Text* coinCounter,
                      engine::Button* scatterButton);

}  // namespace gorvo::app
