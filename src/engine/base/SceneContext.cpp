#include "engine/base/SceneContext.h"

#include <atomic>

namespace gorvo::engine {

std::uint32_t detail::NextTypeSlot() {
  static std::atomic<std::uint32_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

SceneContext::~SceneContext() {
  // One at a time from the back: a value's destructor may still read (or make) another.
  while (!made_.empty()) {
    const std::uint32_t slot = made_.back();
    made_.pop_back();
    values_[slot].reset();
  }
}

SceneContext& SceneContext::ThreadDefault() {
  thread_local SceneContext context;
  return context;
}

void SceneContext::Put(std::uint32_t slot, std::unique_ptr<Value> value) {
  if (slot >= values_.size()) values_.resize(slot + 1);
  values_[slot] = std::move(value);
  made_.push_back(slot);
}

}  // namespace gorvo::engine
