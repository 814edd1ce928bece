#pragma once

#include "engine/events/Event.h"
#include "player/JoyData.h"

namespace gorvo::engine {
class Scene;
}

namespace gorvo {

// The joystick's three broadcasts, one set per battle: every stick of a scene raises these and
// every listener of that scene hears them, while another battle's are its own.
struct JoyEvents {
  engine::Event<JoyData> On_JoyTouchStart;
  engine::Event<JoyData> On_JoyTouching;
  engine::Event<JoyData> On_JoyTouchEnd;

  // The set of `scene`, kept in its context.
  static JoyEvents& Of(const engine::Scene& scene);
};

}  // namespace gorvo
