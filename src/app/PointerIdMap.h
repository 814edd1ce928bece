#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace gorvo::app {

// Gives each finger on the screen a small pointer id of its own, from 1 up (0 is the mouse,
// -1 the game's "no pointer"). The platform's finger ids are 64-bit and only unique per touch
// device, so they are not used as they are. The lowest free id goes to the next finger, so a
// replayed sequence of touches gets the same ids. No SDL here: the ids are plain integers.
class PointerIdMap {
 public:
  static constexpr int kMaxFingers = 10;

  // The finger's id; a finger already down keeps its id. -1 when every id is taken.
  int Acquire(std::int64_t device, std::int64_t finger) {
    if (const int held = Find(device, finger); held >= 0) return held;
    for (int i = 0; i < kMaxFingers; ++i) {
      Slot& s = slots_[static_cast<std::size_t>(i)];
      if (s.used) continue;
      s = {device, finger, true};
      return i + 1;
    }
    return -1;
  }

  // -1 when the finger is not down.
  int Find(std::int64_t device, std::int64_t finger) const {
    for (int i = 0; i < kMaxFingers; ++i) {
      const Slot& s = slots_[static_cast<std::size_t>(i)];
      if (s.used && s.device == device && s.finger == finger) return i + 1;
    }
    return -1;
  }

  // The id the finger had, now free again; -1 when it was not down.
  int Release(std::int64_t device, std::int64_t finger) {
    const int id = Find(device, finger);
    if (id > 0) slots_[static_cast<std::size_t>(id - 1)].used = false;
    return id;
  }

  void Clear() { slots_ = {}; }

 private:
  struct Slot {
    std::int64_t device = 0;
    std::int64_t finger = 0;
    bool used = false;
  };
  std::array<Slot, kMaxFingers> slots_{};
};

}  // namespace gorvo::app
