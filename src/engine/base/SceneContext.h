#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace gorvo::engine {

namespace detail {
std::uint32_t NextTypeSlot();
// A small number per type, the same in every scene: an index into per-scene tables.
template <typename T>
inline const std::uint32_t typeSlot = NextTypeSlot();
}  // namespace detail

// The per-battle state that code reaches without an object to start from (the current
// localisation, the device, the audio backend, and the registries of the layers above),
// one value per type, made on first use. Each Scene holds one and makes it current on its
// thread while it runs, like Dear ImGui's current context; outside every scene a context of
// the thread's own stands in, so nothing is ever shared between threads.
class SceneContext {
 public:
  SceneContext() = default;
  ~SceneContext();  // values go in the reverse order of their making
  SceneContext(const SceneContext&) = delete;
  SceneContext& operator=(const SceneContext&) = delete;

  // The installed context, else this thread's stand-in.
  static SceneContext& Current() { return current_ ? *current_ : ThreadDefault(); }
  // Installs `context` (null: none) on this thread and returns the one it replaces.
  static SceneContext* Install(SceneContext* context) {
    SceneContext* previous = current_;
    current_ = context;
    return previous;
  }

  template <typename T>
  T& Get() {
    if (T* value = Find<T>()) return *value;
    auto holder = std::make_unique<Holder<T>>();
    T& value = holder->value;
    Put(detail::typeSlot<T>, std::move(holder));
    return value;
  }
  // Null until Get<T> made it.
  template <typename T>
  T* Find() const {
    const std::uint32_t slot = detail::typeSlot<T>;
    return slot < values_.size() && values_[slot] ? &static_cast<Holder<T>*>(values_[slot].get())->value : nullptr;
  }

 private:
  struct Value {
    virtual ~Value() = default;
  };
  template <typename T>
  struct Holder final : Value {
    T value{};
  };

  static SceneContext& ThreadDefault();
  void Put(std::uint32_t slot, std::unique_ptr<Value> value);

  static inline constinit thread_local SceneContext* current_ = nullptr;
  std::vector<std::unique_ptr<Value>> values_;  // by type slot
  std::vector<std::uint32_t> made_;             // slots in the order they were made
};

}  // namespace gorvo::engine
