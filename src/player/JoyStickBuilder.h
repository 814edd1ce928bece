#pragma once

namespace gorvo::engine {
class Scene;
class Transform;
}  // namespace gorvo::engine

namespace gorvo {

class JoyStick;

// The battle's joystick on `canvas`: an invisible touch area over the lower half of the screen
// that catches every press there, the base and knob resting at its lower centre, and the arrow
// on the base's rim.
JoyStick* BuildJoyStick(engine::Scene& scene, engine::Transform& canvas);

}  // namespace gorvo
