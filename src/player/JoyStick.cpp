/*
 * Turns a followed pointer, or held keys and a gamepad, into JoyData records raised on the scene's
 * JoyEvents. OnPointerDown claims the stick by storing the pointer's id in mTouchID, drags with
 * that id pass through DealDrag, and EndTouch gives the stick back. Update drives the same three
 * steps under kDeviceInputId when no finger holds it. DealDrag clamps against the radii that
 * OnValueChange computed, so that must run first.
 */
#include "player/JoyStick.h"

#include "core/common/Constant.h"
#include "core/common/GameFlow.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DeviceInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VirtualStick.h"
#include "player/JoyEvents.h"
#include "util/Helper.h"

namespace gorvo {

using engine::Vec2;

namespace {

bool Playing() { return CurrentGameState() == GameState::Gameplay; }

}  // namespace

JoyStick::JoyStick(const JoyStickParts& parts)
    : parentCanvas(parts.parentCanvas),
      child(parts.child),
      bgParengbgbg(parts.bgParengbgbg),
      touch(parts.touch),
      direction(parts.direction),
      canvasGroup(parts.canvasGroup) {}

JoyEvents& JoyStick::Events() const { return JoyEvents::Of(scene()); }

void JoyStick::Awake() {
  OnValueChange();
  if (touch) touch->transform().SetLocalScale({JoyScaleTouch / 100.0f, JoyScaleTouch / 100.0f, 1.0f});
  SetAlphaJoystick(1.0f);
  // The rest place is read once here, before a touch can move the body; EndTouch returns to it.
  if (child) StartPos = child->anchoredPosition();
  if (direction) direction->gameObject()->SetActive(bShowDirection);
  m_Data.direction = {};
  mTouchID = -1;
}

void JoyStick::OnValueChange() {
  const float r = child ? JoyRadius * (child->size().x * 0.5f) / 100.0f : 0.0f;
  float small = r;
  // The knob's half width comes off, so its edge stops at the rim: a 240 wide body and a 112 wide
  // knob at 100 percent give 120 - 56 = 64.
  if (TouchIn && touch) small = r - touch->size().x * 0.5f * JoyRadius / 100.0f * touch->transform().localScale().x;
  mRadius = r * JoyScaleBG / 100.0f;
  mRadiusSmall = small * JoyScaleBG / 100.0f;
  if (bgParengbgbg) {
    const float s = JoyScaleBG / 100.0f;
    bgParengbgbg->transform().SetLocalScale({s, s, s});
  }
}

void JoyStick::OnEnable() {
  disable = false;
  touchdown = false;
  mTouchID = -1;
}

void JoyStick::OnDisable() {
  // A finger still down would otherwise leave its listeners steering until some later touch ends.
  if (mTouchID != -1) EndTouch();
  disable = true;
  touchdown = false;
}

void JoyStick::SetAlphaJoystick(float alpha) {
  if (canvasGroup) canvasGroup->SetAlpha(alpha);
}

bool JoyStick::GetPos(Vec2 screen, Vec2& local) const {
  return parentCanvas && engine::RectTransform::ScreenPointToLocalPointInRectangle(*parentCanvas, screen, local);
}

void JoyStick::OnPointerDown(const engine::PointerEventData& data) {
  Vec2 p;
  if (disable || mTouchID != -1 || !Playing() || !GetPos(data.position, p)) return;
  // Claimed only once the point has been converted, so a failed conversion leaves the stick free
  // for the next press.
  mTouchID = data.pointerId;
  StartTouch(p);
}

void JoyStick::OnDrag(const engine::PointerEventData& data) {
  Vec2 p;
  if (disable || !Playing() || data.pointerId != mTouchID || !GetPos(data.position, p)) return;
  if (!touchdown) StartTouch(p);
  DealDrag(p, true);
  Events().On_JoyTouching.Raise(m_Data);
}

void JoyStick::OnPointerUp(const engine::PointerEventData& data) {
  // The game state is not asked here: a finger lifted during a pause must still end its touch.
  if (disable || data.pointerId != mTouchID) return;
  EndTouch();
}

void JoyStick::StartTouch(Vec2 p) {
  if (disable || !Playing()) return;
  touchdownpos = p;
  touchdown = true;
  if constexpr (Constant::STATIC_JOYSTICK) {
    Origin = child ? child->anchoredPosition() : p;
  } else {
    if (child) child->SetAnchoredPosition(p);
    Origin = p;
  }
  // Fills m_Data before the broadcasts, so the start does not carry the previous touch's record.
  DealDrag(p, true);
  Events().On_JoyTouchStart.Raise(m_Data);
  // MoveControl takes its record from On_JoyTouching alone, so the start is followed by one at
  // once.
  Events().On_JoyTouching.Raise(m_Data);
}

void JoyStick::EndTouch() {
  mTouchID = -1;
  touchdown = false;
  if (touch) touch->SetAnchoredPosition({});
  // The record still holds the last direction; a listener has to stop by itself, as MoveControl
  // does.
  Events().On_JoyTouchEnd.Raise(m_Data);
  if (child) child->SetAnchoredPosition(StartPos);
  if (direction) direction->transform().SetLocalRotationZ(0.0f);
  SetAlphaJoystick(1.0f);
}

void JoyStick::DealDrag(Vec2 p, bool updateui) {
  Vec2 offset = p - Origin;
  if constexpr (Constant::MOVING_JOYSTICK) {
    // The origin trails the finger once it leaves the base.
    if (const float far = offset.Magnitude(); far > mRadius) {
      // With a radius of 120, the origin at (0, 0) and the finger at (200, 0), the origin moves to
      // (80, 0) and the offset becomes (120, 0).
      const Vec2 u = offset / far;
      Origin = p - u * mRadius;
      if (child) child->SetAnchoredPosition(Origin);
      offset = u * mRadius;
    }
  }
  const float length = offset.Magnitude();
  DealDrag_touchpos = offset;
  // The second test keeps a zero length out of the division when mRadiusSmall is negative.
  DealDrag_touchpos1 = length > mRadiusSmall && length > 0.0f ? offset * (mRadiusSmall / length) : offset;
  m_Data.length = length;
  const Vec2 u = length > engine::kStickStill ? offset / length : Vec2{};
  m_Data.direction.x = u.x;
  // Straight up gives 1.23 by default, so the direction is not always of unit length, and the
  // angle below is taken from the stretched vector.
  m_Data.direction.z = u.y * speedDeltaDrag;
  m_Data.angle = Helper::getAngle(m_Data.direction);
  if (!updateui) return;
  if (touch) touch->SetAnchoredPosition(DealDrag_touchpos1);
  if (direction) direction->transform().SetLocalRotationZ(-m_Data.angle);
}

void JoyStick::Update() {
  const bool followed = mTouchID == kDeviceInputId;
  if (disable || (mTouchID != -1 && !followed)) return;  // a finger has the stick
  const Vec2 held = engine::Input().heldDirection();
  if (held == Vec2{}) {
    // Comes before the Playing test, so keys released during a pause still end their touch.
    if (followed) EndTouch();
    return;
  }
  if (!Playing()) return;
  if (!followed) {
    mTouchID = kDeviceInputId;
    StartTouch(StartPos);
  }
  // A full deflection reads as a finger on the base's rim.
  DealDrag(Origin + held * mRadius, true);
  Events().On_JoyTouching.Raise(m_Data);
}

}  // namespace gorvo
