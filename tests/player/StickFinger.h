#pragma once

#include "engine/base/Vector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "player/JoyStick.h"

namespace gorvo::testing {

// A finger on a joystick, as the event system hands it over. Points are canvas units from the
// body's rest place.
struct StickFinger {
  JoyStick& stick;
  const engine::Canvas& canvas;
  int id = 0;

  engine::Vec2 Screen(engine::Vec2 fromRest) const {
    return canvas.CanvasToScreen(stick.parentCanvas->RectInCanvas().center() + stick.StartPos + fromRest);
  }
  void Press(engine::Vec2 at) const { stick.OnPointerDown(At(at)); }
  void Drag(engine::Vec2 at) const { stick.OnDrag(At(at)); }
  void Lift(engine::Vec2 at) const { stick.OnPointerUp(At(at)); }

 private:
  engine::PointerEventData At(engine::Vec2 fromRest) const {
    engine::PointerEventData data;
    data.pointerId = id;
    data.position = Screen(fromRest);
    return data;
  }
};

}  // namespace gorvo::testing
