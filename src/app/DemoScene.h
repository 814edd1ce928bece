#pragma once

namespace gorvo {
struct GameAssets;
}
namespace gorvo::engine {
class Scene;
}

namespace gorvo::app {

// The opening scene until the game's screens exist: a patch of ground, the hero walking with
// the joystick (drag, keys or a gamepad), enemies closing in, the game's coins, drops, chests
// and effects (from the checked `assets`), a sign, and a canvas with the coin counter, a day
// timer and a button that scatters more coins.
void BuildDemoScene(engine::Scene& scene, const GameAssets& assets);

}  // namespace gorvo::app
