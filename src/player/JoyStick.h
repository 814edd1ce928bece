#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEvents.h"
#include "player/JoyData.h"

namespace gorvo::engine {
class CanvasGroup;
class RectTransform;
}  // namespace gorvo::engine

namespace gorvo {

struct JoyEvents;

// The joystick's pieces on the battle canvas. The body is anchored at the centre of the touch
// area (whose pivot is its centre) and the knob and the arrow at the body's centre, so an
// anchored position is a point of the area.
struct JoyStickParts {
  engine::RectTransform* parentCanvas = nullptr;  // the touch area: screen points are read in it
  engine::RectTransform* child = nullptr;         // the body (base and knob), moved to the touch
  engine::RectTransform* bgParengbgbg = nullptr;  // the base image
  engine::RectTransform* touch = nullptr;         // the knob
  engine::RectTransform* direction = nullptr;     // the arrow turned to the angle; may be null
  engine::CanvasGroup* canvasGroup = nullptr;     // the control's transparency
};

// The on-screen stick that steers the hero. It follows one touch at a time (a finger or the
// mouse; other pointers are ignored until it lifts), only while the day is being played: the
// body jumps to where the finger goes down, the knob follows the drag within the base, and each
// step is broadcast as a JoyData on the scene's JoyEvents. While no pointer is followed, keys
// and a gamepad (engine::Input) drive it as a finger held from the body's rest place would.
// Disabled mid-touch, it ends the touch for its listeners, so the hero stops.
class JoyStick final : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IDragHandler,
                       public engine::IPointerUpHandler {
 public:
  // The pointer id the keys and the gamepad touch with; the platform's are never negative.
  static constexpr int kDeviceInputId = -2;

  explicit JoyStick(const JoyStickParts& parts);

  engine::Ref<engine::RectTransform> parentCanvas;
  engine::Ref<engine::RectTransform> child;
  engine::Ref<engine::RectTransform> bgParengbgbg;
  engine::Ref<engine::RectTransform> touch;
  engine::Ref<engine::RectTransform> direction;
  engine::Ref<engine::CanvasGroup> canvasGroup;

  float speedDeltaDrag = 1.23f;  // factor of the vertical component of the direction
  float JoyRadius = 100.0f;      // percent: scales the base radius
  float JoyScaleBG = 100.0f;     // percent: the base image and both radii
  float JoyScaleTouch = 100.0f;  // percent: the knob image
  bool bShowDirection = true;
  bool TouchIn = true;  // the knob stays wholly inside the base

  // State of the touch, canvas units in the touch area's space.
  engine::Vec2 Origin;
  float mRadius = 0.0f;       // of the base
  float mRadiusSmall = 0.0f;  // within which the knob moves
  engine::Vec2 StartPos;      // the body's rest place
  JoyData m_Data;
  bool disable = false;
  bool touchdown = false;
  engine::Vec2 touchdownpos;
  int mTouchID = -1;                // the pointer followed; -1 none
  engine::Vec2 DealDrag_touchpos;   // the finger's offset from the origin
  engine::Vec2 DealDrag_touchpos1;  // the knob: that offset held within mRadiusSmall

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;

  void SetAlphaJoystick(float alpha);
  // After JoyRadius or JoyScaleBG changed: both radii and the base's scale again.
  void OnValueChange();
  // The finger at `p`: the offset, the knob and the record; with `updateui`, knob and arrow too.
  void DealDrag(engine::Vec2 p, bool updateui);

  // Before the hero's movement reads it.
  int ExecutionOrder() const override { return -100; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Keys and the gamepad, while no pointer is followed.
  void Update() override;

 private:
  JoyEvents& Events() const;
  bool GetPos(engine::Vec2 screen, engine::Vec2& local) const;
  void StartTouch(engine::Vec2 p);
  void EndTouch();
};

}  // namespace gorvo
