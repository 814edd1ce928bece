#pragma once

#include "engine/base/Vector.h"

namespace gorvo::engine {

// Positions are screen pixels, origin top-left, y down (convert with
// RectTransform::ScreenPointToLocalPointInRectangle). Ids are the platform's: one per finger,
// one for the mouse; an id is unique among the pointers held at the same time.
struct PointerEventData {
  int pointerId = 0;
  Vec2 position;
  Vec2 pressPosition;  // where this pointer went down
  Vec2 delta;          // since this pointer's previous event
};

// A component implementing any of these receives the pointer events of its object, routed by
// the EventSystem. The object pressed keeps the drag and up events of that pointer wherever
// the pointer goes.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// Sent after the up when the pointer is released over the same click handler it pressed.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

}  // namespace gorvo::engine
