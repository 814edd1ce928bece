#pragma once

namespace gorvo::engine {
class Button;
class Scene;
class Text;
}  // namespace gorvo::engine

namespace gorvo::app {

class DemoJoystick;

// What the demo's world code hooks into.
struct DemoHud {
  DemoJoystick* joystick = nullptr;
  engine::Text* coinCount = nullptr;
  engine::Button* spawnButton = nullptr;
};

// The demo's canvas: a coin counter, a day timer drawn as a radial fill, a button, a hint and
// the joystick, whose touch area is the lower half of the screen.
DemoHud BuildDemoHud(engine::Scene& scene);

}  // namespace gorvo::app
