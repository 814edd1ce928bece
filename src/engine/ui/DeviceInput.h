#pragma once

#include "engine/base/Vector.h"
#include "engine/events/Event.h"

namespace gorvo::engine {

// The device's input besides the pointer, as the front end last saw it (it writes before the
// frame's Tick): the direction held on the keyboard or a gamepad, and the device's back key
// (Escape, a gamepad's Back button, a phone's back key). One per process, like Device().
//
// The front end quits when the back key is pressed and nobody listens to onBackKey, as a
// phone's back key leaves an app that does not handle it.
class DeviceInput {
 public:
  // Length 0..1, y up; zero when nothing is held. StickFromHeld reads it as a drag.
  Vec2 heldDirection() const { return held_; }
  bool backKeyHeld() const { return backHeld_; }
  // Raised once per press of the back key, not again while it stays held.
  Event<> onBackKey;

  // For the front end. A direction longer than 1 is shortened to 1; NaN reads as zero.
  void SetHeldDirection(Vec2 direction);
  // Going from released to held raises onBackKey.
  void SetBackKeyHeld(bool held);
  // Nothing held, no listeners: a fresh device.
  void Reset();

 private:
  Vec2 held_;
  bool backHeld_ = false;
};

DeviceInput& Input();

}  // namespace gorvo::engine
