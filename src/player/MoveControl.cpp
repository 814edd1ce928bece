/*
 * Keeps the joystick record that movement reads, fed by one JoyEvents set. A start opens
 * bTouchMove, each step then replaces the record, and an end closes it and zeroes the directions;
 * the owner's hook runs last in each.
 */
#include "player/MoveControl.h"

#include <cmath>

#include "player/JoyEvents.h"

namespace gorvo {

void MoveControl::RegisterJoyEvent(JoyEvents& events) {
  // This also clears the three hooks, so the owner sets them after registering, not before.
  RemoveJoyEvent();
  events_ = &events;
  events.On_JoyTouchStart.Add(this, [this](JoyData) { OnTouchStart(); });
  events.On_JoyTouching.Add(this, [this](JoyData data) { OnTouching(data); });
  events.On_JoyTouchEnd.Add(this, [this](JoyData) { OnTouchEnd(); });
}

void MoveControl::RemoveJoyEvent() {
  if (events_) {
    events_->On_JoyTouchStart.Remove(this);
    events_->On_JoyTouching.Remove(this);
    events_->On_JoyTouchEnd.Remove(this);
    events_ = nullptr;
  }
  StartMove = nullptr;
  Moving = nullptr;
  EndMove = nullptr;
}

float MoveControl::Angle() {
  // The sign is kept: 450 becomes 90, -450 becomes -90.
  m_JoyData.angle = std::fmod(m_JoyData.angle, 360.0f);
  return m_JoyData.angle;
}

void MoveControl::OnTouchStart() {
  bTouchMove = true;
  if (StartMove) StartMove();
}

void MoveControl::OnTouching(const JoyData& data) {
  if (!bTouchMove) return;
  m_JoyData = data;
  m_JoyData._moveDirection = {data.direction.x, data.direction.z, 0.0f};
  if (Moving) Moving();
}

void MoveControl::OnTouchEnd() {
  bTouchMove = false;
  m_JoyData.direction = {};
  m_JoyData._moveDirection = {};
  if (EndMove) EndMove();
}

}  // namespace gorvo
