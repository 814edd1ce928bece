#pragma once

namespace gorvo::engine {
class Scene;
}

namespace gorvo::app {

// Direction the player holds on the keyboard, each axis in -1..1; written by the window loop.
struct MoveInput {
  float x = 0.0f;
  float y = 0.0f;
};

// The opening scene until the game's screens exist: a patch of ground, the hero walking with
// the keyboard, enemies closing in, coins to pick up, a sign and a counter. `input` must
// outlive the scene.
void BuildDemoScene(engine::Scene& scene, const MoveInput& input);

}  // namespace gorvo::app
