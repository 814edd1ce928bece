#include "engine/scene/Object.h"

namespace gorvo::engine {

Object::Object() {
  auto& slots = detail::objectSlots;
  auto& freeSlots = detail::freeObjectSlots;
  if (slots.empty()) slots.emplace_back();  // the null handle
  std::uint32_t index;
  if (!freeSlots.empty()) {
    index = freeSlots.back();
    freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots.size());
    slots.emplace_back();
  }
  slots[index].object = this;
  handle_ = {index, slots[index].generation};
}

Object::~Object() {
  detail::ObjectSlot& s = detail::objectSlots[handle_.index];
  s.object = nullptr;
  ++s.generation;
  detail::freeObjectSlots.push_back(handle_.index);
}

}  // namespace gorvo::engine
