#include "engine/scene/Object.h"

#include <vector>

namespace gorvo::engine {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

// One table for the process: everything runs on the main thread, and a Ref must stay safe to
// read even after the scene that made its object is gone.
struct Registry {
  std::vector<Slot> slots{Slot{}};  // slot 0 is the null handle
  std::vector<std::uint32_t> freeSlots;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

Object::Object() {
  Registry& r = TheRegistry();
  std::uint32_t index;
  if (!r.freeSlots.empty()) {
    index = r.freeSlots.back();
    r.freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(r.slots.size());
    r.slots.emplace_back();
  }
  r.slots[index].object = this;
  handle_ = {index, r.slots[index].generation};
}

Object::~Object() {
  Registry& r = TheRegistry();
  Slot& s = r.slots[handle_.index];
  s.object = nullptr;
  ++s.generation;
  r.freeSlots.push_back(handle_.index);
}

Object* Resolve(Handle h) {
  const Registry& r = TheRegistry();
  if (h.index == 0 || h.index >= r.slots.size()) return nullptr;
  const Slot& s = r.slots[h.index];
  return s.generation == h.generation ? s.object : nullptr;
}

}  // namespace gorvo::engine
