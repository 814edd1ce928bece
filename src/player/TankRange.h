#pragma once

#include "engine/scene/Component.h"

namespace gorvo::engine {
class GameObject;
}

namespace gorvo {

// The hero's aim: the nearest whole-unit ring around it, from 1 up to MaxRangeCheck world
// units, that holds an enemy.
class TankRange : public engine::Component {
 public:
  int MaxRangeCheck = 5;

  // An enemy's object within reach, or null.
  engine::GameObject* GetTarget() const;
};

}  // namespace gorvo
