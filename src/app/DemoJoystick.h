#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/VirtualStick.h"

namespace gorvo::engine {
class CanvasGroup;
class RectTransform;
}  // namespace gorvo::engine

namespace gorvo::app {

// The demo's on-screen joystick, on a touch area (a raycast-target image) of the canvas: a
// finger or the mouse pressed anywhere on the area brings the body (base and knob) there and
// the knob follows the drag within `radius`; released, the body goes back to its rest place.
// While no pointer is followed, keys and gamepads move the knob through DeviceInput. One
// pointer at a time; others are ignored until it lifts.
class DemoJoystick final : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IDragHandler,
                           public engine::IPointerUpHandler {
 public:
  // `body` and `knob` are children of this object and of `body`, anchored at their parent's
  // centre; the body's anchored position now is its rest place. `group` fades the body while idle.
  DemoJoystick(engine::RectTransform* body, engine::RectTransform* knob, engine::CanvasGroup* group, float radius);

  const engine::StickReading& reading() const { return reading_; }
  // Direction times magnitude: what the hero walks by.
  engine::Vec2 value() const { return reading_.direction * reading_.magnitude; }

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;

  // Before the hero reads it.
  int ExecutionOrder() const override { return -100; }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  bool ToLocal(engine::Vec2 screen, engine::Vec2& local) const;
  void Show(const engine::StickReading& reading);
  void Rest();

  engine::RectTransform* body_;
  engine::RectTransform* knob_;
  engine::CanvasGroup* group_;
  float radius_;
  engine::Vec2 restPosition_;
  engine::Vec2 press_;
  int pointerId_ = -1;  // the pointer followed; -1 = none
  engine::StickReading reading_;
};

}  // namespace gorvo::app
