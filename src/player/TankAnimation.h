#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace gorvo {

enum class EAnimationState : std::uint8_t { None = 0, Idle = 1, Move = 2 };

// Whether the hero is walking, for whoever shows it; the movement reports each physics step.
class TankAnimation : public engine::Component {
 public:
  EAnimationState State = EAnimationState::None;
  bool isMoving = false;

  void Init() {
    isMoving = false;
    State = EAnimationState::None;
  }
  void Moving() { isMoving = true; }
  void Idle() { isMoving = false; }

 protected:
  void Awake() override { Init(); }
};

}  // namespace gorvo
