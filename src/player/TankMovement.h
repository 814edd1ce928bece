#pragma once

#include <memory>

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"
#include "player/MoveControl.h"

namespace gorvo {

// Walks the hero (the Player on the same object) by the joystick each physics step, at the
// player's MoveSpeed, inside the map. The stick's vertical factor makes up and down 1.23 times
// as fast; past the small dead length the finger's distance does not change the speed.
class TankMovement : public engine::Component {
 public:
  static constexpr float kMinLength = 0.1f;  // canvas units the finger must be off the origin

  std::unique_ptr<MoveControl> moveControl;  // made by the first Init, listening from then on
  bool IsInitialize = false;                 // walking is allowed

  bool IsTouching() const { return moveControl && moveControl->bTouchMove; }
  bool IsMoving() const { return IsTouching() && Length() > kMinLength; }
  float Length() const { return moveControl ? moveControl->m_JoyData.length : 0.0f; }
  // (x, vertical) of the stick: (ux, uy x 1.23) for the finger's unit offset (ux, uy).
  engine::Vec2 Direction() const { return moveControl ? moveControl->Direction().xy() : engine::Vec2{}; }
  float MoveSpeed() const;

  // A day starts or the hero revives: walking allowed; any tween moving the hero stops.
  void Init();
  void Stop() { IsInitialize = false; }

 protected:
  void FixedUpdate() override;
};

}  // namespace gorvo
