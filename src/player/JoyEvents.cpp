/*
 * Finds a scene's joystick broadcasts through that scene's context.
 */
#include "player/JoyEvents.h"

#include "engine/scene/Scene.h"

namespace gorvo {

JoyEvents& JoyEvents::Of(const engine::Scene& scene) { return scene.context().Get<JoyEvents>(); }

}  // namespace gorvo
