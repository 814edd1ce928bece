#pragma once

#include <vector>

#include "engine/base/Vector.h"
#include "engine/scene/Object.h"

namespace gorvo::engine {

class Canvas;
class GameObject;
class Graphic;
class Scene;

// Routes raw pointer input to the UI of one scene. The front end calls PointerDown / Move / Up
// as the platform reports them (screen pixels, origin top-left, y down), before the frame's
// Tick; each call is dispatched at once. Several pointers may be held at the same time.
//
// A down goes to the nearest object, from the topmost raycast target up through its parents,
// with an IPointerDownHandler; that pointer's drags and its up then go to the handlers found
// at the down, wherever the pointer moves. A click follows the up when the pointer is
// released over the same click handler. Events reach only active, enabled components.
class EventSystem {
 public:
  explicit EventSystem(Scene& scene);

  void PointerDown(int pointerId, Vec2 screenPosition);
  void PointerMove(int pointerId, Vec2 screenPosition);  // ignored for a pointer not held
  void PointerUp(int pointerId, Vec2 screenPosition);
  // Ends every held pointer with an up and no click (focus lost, app paused).
  void ReleaseAll();

  // The topmost raycast target under a screen point over every canvas (the highest sorting
  // order first); null when the point is over no UI. Lays the canvases out first.
  Graphic* RaycastTopmost(Vec2 screenPosition);
  bool IsPointerHeld(int pointerId) const { return Find(pointerId) != nullptr; }

 private:
  struct Pointer {
    int id = 0;
    Vec2 position;
    Vec2 pressPosition;
    Ref<GameObject> press;  // receives the up
    Ref<GameObject> drag;
    Ref<GameObject> click;
  };

  const Pointer* Find(int pointerId) const;
  Pointer* Find(int pointerId);
  void Release(int pointerId, Vec2 screenPosition, bool allowClick);

  Scene* scene_;
  std::vector<Canvas*> canvases_;  // scratch for RaycastTopmost
  std::vector<Pointer> pointers_;  // held pointers, in the order they went down
};

}  // namespace gorvo::engine
