#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/SlotFreeList.h"

namespace gorvo::engine {

class Object;

// Identity of an object within its scene's table. Index 0 is the null handle.
struct Handle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  constexpr bool operator==(const Handle&) const = default;
  constexpr bool IsNull() const { return index == 0; }
};

// The live objects of one scene, by handle. A slot's generation moves on when its object dies,
// so a stale handle never resolves to a newer object in the same slot.
//
// Tables are recycled on the thread that gave them back and freed only when that thread ends:
// a Ref kept after its scene is gone still reads the old table, where its generation has moved
// on, and resolves to null; a later scene on the thread goes on counting generations in it.
class ObjectTable {
 public:
  // A recycled table of this thread, or a new one.
  static ObjectTable& Acquire();
  // Every object of the table must be gone.
  static void Recycle(ObjectTable& table);

  Object* Resolve(Handle h) const {
    if (h.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[h.index];
    return s.generation == h.generation ? s.object : nullptr;
  }

  Handle Add(Object& object);
  // From now on the handle resolves to null; its slot is reused only after Remove.
  void Retire(Handle h);
  void Remove(Handle h);  // retires first if need be
  std::size_t liveCount() const { return slots_.size() - 1 - free_.size() - retired_; }

 private:
  ObjectTable() = default;

  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> slots_{Slot{}};  // [0] is the null handle's, never live
  SlotFreeList free_;
  std::size_t retired_ = 0;  // retired, not yet removed
};

}  // namespace gorvo::engine
