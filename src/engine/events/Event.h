#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace gorvo::engine {

// A handler field a unit raises after a change (OnTakeDamage, OnEnemyDie, ...). Handlers are
// keyed by owner so a subscriber removes exactly its own. Adding or removing during Raise is
// safe: removed handlers are not called again, added ones wait for the next Raise.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Add(const void* owner, Handler handler) {
    if (handler) handlers_.push_back({owner, std::move(handler)});
  }

  // Room for `n` handlers at once: removing never gives it back, so a pooled unit that reserves
  // for the watchers it can have never grows its list in play.
  void Reserve(size_t n) { handlers_.reserve(n); }

  void Remove(const void* owner) {
    for (auto& h : handlers_)
      if (h.owner == owner) h.handler = nullptr;
    if (raising_ == 0)
      Compact();
    else
      dirty_ = true;
  }

  void Clear() {
    for (auto& h : handlers_) h.handler = nullptr;
    if (raising_ == 0)
      Compact();
    else
      dirty_ = true;
  }

  void Raise(Args... args) {
    ++raising_;
    const size_t count = handlers_.size();
    for (size_t i = 0; i < count; ++i) {
      if (!handlers_[i].handler) continue;
      // A copy: the handler may add others (moving the vector) or remove itself mid-call.
      Handler call = handlers_[i].handler;
      call(args...);
    }
    if (--raising_ == 0 && dirty_) Compact();
  }

  size_t count() const {
    size_t n = 0;
    for (const auto& h : handlers_) n += h.handler ? 1 : 0;
    return n;
  }
  bool Contains(const void* owner) const {
    for (const auto& h : handlers_)
      if (h.owner == owner && h.handler) return true;
    return false;
  }

 private:
  struct Entry {
    const void* owner;
    Handler handler;
  };
  void Compact() {
    std::erase_if(handlers_, [](const Entry& e) { return !e.handler; });
    dirty_ = false;
  }

  std::vector<Entry> handlers_;
  int raising_ = 0;
  bool dirty_ = false;
};

}  // namespace gorvo::engine
