/*
 * Turns pointer events into a stick reading. A press claims one pointer and sets the drag origin,
 * drags are measured from that origin, and a lift or a disable returns to rest. While no pointer
 * is claimed, Update shows the held direction instead. Each path ends in Show, which stores the
 * reading and moves the knob.
 */
#include "app/DemoJoystick.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DeviceInput.h"
#include "engine/ui/RectTransform.h"

namespace gorvo::app {

using namespace gorvo::engine;

namespace {

constexpr float kIdleAlpha = 0.55f;

}  // namespace

DemoJoystick::DemoJoystick(RectTransform* body, RectTransform* knob, CanvasGroup* group, float radius)
    : body_(body), knob_(knob), group_(group), radius_(radius), restPosition_(body->anchoredPosition()) {}

bool DemoJoystick::ToLocal(Vec2 screen, Vec2& local) const {
  const RectTransform* area = GetComponent<RectTransform>();
  return area && RectTransform::ScreenPointToLocalPointInRectangle(*area, screen, local);
}

void DemoJoystick::OnPointerDown(const PointerEventData& data) {
  Vec2 local;
  // A second press is dropped here, so the first pointer's origin stays put.
  if (pointerId_ != -1 || !ToLocal(data.position, local)) return;
  pointerId_ = data.pointerId;
  press_ = local;
  body_->SetAnchoredPosition(local);
  Show(StickFromDrag(press_, local, radius_));
}

void DemoJoystick::OnDrag(const PointerEventData& data) {
  Vec2 local;
  if (data.pointerId != pointerId_ || !ToLocal(data.position, local)) return;
  Show(StickFromDrag(press_, local, radius_));
}

void DemoJoystick::OnPointerUp(const PointerEventData& data) {
  if (data.pointerId != pointerId_) return;
  Rest();
}

void DemoJoystick::Update() {
  if (pointerId_ == -1) Show(StickFromHeld(Input().heldDirection(), radius_));
}

void DemoJoystick::OnDisable() { Rest(); }

void DemoJoystick::Show(const StickReading& reading) {
  reading_ = reading;
  knob_->SetAnchoredPosition(reading.knob);
  group_->SetAlpha(pointerId_ != -1 || reading.magnitude > 0.0f ? 1.0f : kIdleAlpha);
}

void DemoJoystick::Rest() {
  // Cleared before Show, which chooses the alpha from it: with the zero reading the group fades to
  // kIdleAlpha.
  pointerId_ = -1;
  body_->SetAnchoredPosition(restPosition_);
  Show({});
}

}  // namespace gorvo::app
