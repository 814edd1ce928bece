/*
 * Keeps a list for each kind of drawable and stores each item's index in the item itself, so
 * joining and leaving need no search. Push and Erase do this work for all the typed overloads. The
 * lists hold plain pointers, so an item has to be removed before it is destroyed.
 */
#include "engine/render/RenderRegistry.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scene.h"

namespace gorvo::engine {

RenderRegistry& RenderRegistry::Of(const Scene& scene) { return scene.context().Get<RenderRegistry>(); }

Camera* RenderRegistry::mainCamera() const {
  Camera* best = nullptr;
  // Compares serials because removals reorder the list.
  for (Camera* c : cameras_)
    if (!best || c->renderSlot_.serial < best->renderSlot_.serial) best = c;
  return best;
}

template <typename T>
void RenderRegistry::Push(std::vector<T*>& list, T* item) {
  RenderSlot& slot = item->renderSlot_;
  // Adding an item twice changes nothing. Serial 0 means none given yet, which is why nextSerial_
  // starts at 1.
  if (slot.index != RenderSlot::kNone) return;
  if (slot.serial == 0) slot.serial = nextSerial_++;
  slot.index = list.size();
  list.push_back(item);
}

template <typename T>
void RenderRegistry::Erase(std::vector<T*>& list, T* item) {
  RenderSlot& slot = item->renderSlot_;
  // kNone is the largest size_t, so this also turns away items that are not registered.
  if (slot.index >= list.size() || list[slot.index] != item) return;
  T* last = list.back();
  list[slot.index] = last;
  last->renderSlot_.index = slot.index;
  list.pop_back();
  // Must come last: when the item is itself the last entry, the swap above has just written its
  // index again.
  slot.index = RenderSlot::kNone;
}

void RenderRegistry::Add(SpriteRenderer* r) { Push(sprites_, r); }
void RenderRegistry::Remove(SpriteRenderer* r) { Erase(sprites_, r); }
void RenderRegistry::Add(WorldText* r) { Push(texts_, r); }
void RenderRegistry::Remove(WorldText* r) { Erase(texts_, r); }
void RenderRegistry::Add(TrailRenderer* r) { Push(trails_, r); }
void RenderRegistry::Remove(TrailRenderer* r) { Erase(trails_, r); }
void RenderRegistry::Add(ParticleEmitter* r) { Push(particles_, r); }
void RenderRegistry::Remove(ParticleEmitter* r) { Erase(particles_, r); }
void RenderRegistry::Add(Camera* c) { Push(cameras_, c); }
void RenderRegistry::Remove(Camera* c) { Erase(cameras_, c); }

}  // namespace gorvo::engine
