/*
 * Turns pointer downs, moves and ups into handler calls on scene objects. A down raycasts the
 * canvases, records which objects get that pointer's later events, and stores the record before
 * any handler runs. Moves and releases work from the record instead of raycasting anew, except
 * that a click needs a second raycast. Handlers run inside these calls and may call back in, so
 * records are copied or looked up again around a dispatch.
 */
#include "engine/ui/EventSystem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEvents.h"

namespace gorvo::engine {
namespace {

template <typename Handler>
bool HasHandler(const GameObject& object) {
  for (const auto& c : object.components())
    if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
  return false;
}

// The object at or above `start` whose components handle `Handler`; null if none.
template <typename Handler>
GameObject* FindHandler(GameObject* start) {
  // A disabled handler does not end the search; the walk goes on to the parent.
  for (GameObject* o = start; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
    if (o->activeInHierarchy() && HasHandler<Handler>(*o)) return o;
  return nullptr;
}

// Calls `call` on every active, enabled `Handler` of `target`. Index loop: a handler may add
// components; a destroyed or deactivated target gets nothing.
template <typename Handler, typename Call>
void Execute(const Ref<GameObject>& target, Call call) {
  GameObject* object = target.Get();
  if (!object || !object->activeInHierarchy()) return;
  const auto& components = object->components();
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (!c->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<Handler*>(c)) call(*h);
    // The call may have destroyed the object and `components` with it, so this check must come
    // before the loop reads the size again.
    if (!target.Get() || !object->activeInHierarchy()) return;
  }
}

}  // namespace

EventSystem::EventSystem(Scene& scene) : scene_(&scene) {
  canvases_.reserve(8);
  pointers_.reserve(10);
}

const EventSystem::Pointer* EventSystem::Find(int pointerId) const {
  for (const Pointer& p : pointers_)
    if (p.id == pointerId) return &p;
  return nullptr;
}

EventSystem::Pointer* EventSystem::Find(int pointerId) {
  for (Pointer& p : pointers_)
    if (p.id == pointerId) return &p;
  return nullptr;
}

Graphic* EventSystem::RaycastTopmost(Vec2 screenPosition) {
  Canvas::RootCanvases(*scene_, canvases_);
  for (size_t i = canvases_.size(); i-- > 0;) {
    // Hit testing needs current positions, so a canvas is rebuilt just before its test; canvases
    // below the first hit are left alone.
    canvases_[i]->Rebuild();
    if (Graphic* hit = GraphicRaycaster::Raycast(*canvases_[i], screenPosition)) return hit;
  }
  return nullptr;
}

void EventSystem::PointerDown(int pointerId, Vec2 screenPosition) {
  if (const Pointer* held = Find(pointerId)) Release(pointerId, held->position, false);  // its up was lost

  Graphic* hit = RaycastTopmost(screenPosition);
  GameObject* hitObject = hit ? hit->gameObject() : nullptr;
  Pointer pointer;
  pointer.id = pointerId;
  pointer.position = screenPosition;
  pointer.pressPosition = screenPosition;
  pointer.click = FindHandler<IPointerClickHandler>(hitObject);
  GameObject* down = FindHandler<IPointerDownHandler>(hitObject);
  // Without a down handler the click object still counts as pressed, so its up handlers run.
  pointer.press = down ? down : pointer.click.Get();
  pointer.drag = FindHandler<IDragHandler>(hitObject);
  pointers_.push_back(pointer);

  const PointerEventData data{pointerId, screenPosition, screenPosition, {}};
  Execute<IPointerDownHandler>(pointer.press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::PointerMove(int pointerId, Vec2 screenPosition) {
  Pointer* pointer = Find(pointerId);
  if (!pointer || screenPosition == pointer->position) return;
  const PointerEventData data{pointerId, screenPosition, pointer->pressPosition, screenPosition - pointer->position};
  // Stored before the dispatch, so an event raised inside the handler measures its delta from
  // here.
  pointer->position = screenPosition;
  const Ref<GameObject> drag = pointer->drag;  // the handler may push pointers and move the vector
  Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PointerUp(int pointerId, Vec2 screenPosition) { Release(pointerId, screenPosition, true); }

// Passing the stored position makes the move inside Release do nothing, so no drag is sent. Taking
// the front anew each time tolerates handlers that change the list.
void EventSystem::ReleaseAll() {
  while (!pointers_.empty()) Release(pointers_.front().id, pointers_.front().position, false);
}

void EventSystem::Release(int id, Vec2 screenPosition, bool allowClick) {
  if (!Find(id)) return;
  PointerMove(id, screenPosition);  // the last stretch before the finger lifted
  // Looked up only now, because the drag handler may have released this pointer or made the vector
  // reallocate.
  Pointer* p = Find(id);
  if (!p) return;
  const Pointer released = *p;
  // Removed before the up is sent, so a handler that calls ReleaseAll cannot cause a second up for
  // this pointer.
  pointers_.erase(pointers_.begin() + (p - pointers_.data()));

  const PointerEventData data{id, screenPosition, released.pressPosition, {}};
  Execute<IPointerUpHandler>(released.press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  if (!allowClick || !released.click) return;
  Graphic* over = RaycastTopmost(screenPosition);
  // Handler objects are compared, not graphics: pressing a button's label and releasing on its
  // icon still clicks when both lead up to the same object.
  if (FindHandler<IPointerClickHandler>(over ? over->gameObject() : nullptr) != released.click.Get()) return;
  Execute<IPointerClickHandler>(released.click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

}  // namespace gorvo::engine
