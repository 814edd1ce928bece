#pragma once

#include "engine/base/Vector.h"

namespace gorvo::engine {
class Scene;
}

namespace gorvo {

class Player;

// The hero standing at `at`: on the Player layer with a round body collider (so enemy strikes
// and bullets reach it), its movement, aim and animation state; under it the shadow, the
// visual (the body with its idle, run and attack clips), the arm root with the six hands the
// weapons are held in, the shield, the grave stone and the hit-point bar.
Player* BuildHero(engine::Scene& scene, engine::Vec2 at);

}  // namespace gorvo
