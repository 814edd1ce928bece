#pragma once

#include <cstdint>
#include <vector>

namespace gorvo::engine {

// Identity of a live engine object. Index 0 is the null handle; a slot's generation moves on
// when its object dies, so a stale handle never resolves to a newer object in the same slot.
struct Handle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  constexpr bool operator==(const Handle&) const = default;
  constexpr bool IsNull() const { return index == 0; }
};

// Base of everything a Ref<T> may point to (game objects and components).
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Handle handle() const { return handle_; }

 private:
  Handle handle_;
};

namespace detail {
struct ObjectSlot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};
// One table for the process: everything runs on the main thread, and a Ref must stay safe to
// read even after the scene that made its object is gone. Constant-initialised (no start-up
// order to worry about); slot 0, the null handle, is added by the first object. Inline because
// every tween and pooled lookup resolves handles each frame.
inline std::vector<ObjectSlot> objectSlots;
inline std::vector<std::uint32_t> freeObjectSlots;
}  // namespace detail

// The live object behind a handle, or null once it has been destroyed.
inline Object* Resolve(Handle h) {
  const auto& slots = detail::objectSlots;
  if (h.index == 0 || h.index >= slots.size()) return nullptr;
  const detail::ObjectSlot& s = slots[h.index];
  return s.generation == h.generation ? s.object : nullptr;
}

// Weak, generation-checked reference: reads as null after its object is destroyed.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: null converts implicitly, as for pointers
  Ref(T* object) : handle_(object ? static_cast<const Object*>(object)->handle() : Handle{}) {}  // NOLINT

  T* Get() const { return static_cast<T*>(Resolve(handle_)); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return handle_ == o.handle_; }
  Handle handle() const { return handle_; }
  void Reset() { handle_ = {}; }

 private:
  Handle handle_;
};

}  // namespace gorvo::engine
