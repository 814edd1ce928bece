#pragma once

#include <functional>

#include "engine/base/Vector.h"
#include "player/JoyData.h"

namespace gorvo {

struct JoyEvents;

// The movement side's joystick listener: keeps the latest record of the touch in progress, and
// a zero direction once it ends. The owner may hook StartMove, Moving and EndMove.
class MoveControl {
 public:
  bool bTouchMove = false;
  JoyData m_JoyData;
  std::function<void()> StartMove;
  std::function<void()> Moving;
  std::function<void()> EndMove;

  MoveControl() = default;
  ~MoveControl() { RemoveJoyEvent(); }
  MoveControl(const MoveControl&) = delete;
  MoveControl& operator=(const MoveControl&) = delete;

  // Listens to the joystick events of one battle (at most one set at a time).
  void RegisterJoyEvent(JoyEvents& events);
  // Stops listening and forgets the owner's hooks.
  void RemoveJoyEvent();

  // The record's angle modulo 360 (stored back).
  float Angle();
  // The screen-plane direction: (x, vertical, 0); zero while no touch is in progress.
  engine::Vec3 Direction() const { return m_JoyData._moveDirection; }

 private:
  void OnTouchStart();
  void OnTouching(const JoyData& data);
  void OnTouchEnd();

  JoyEvents* events_ = nullptr;
};

}  // namespace gorvo
