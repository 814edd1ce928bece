#pragma once

#include <cstddef>
#include <vector>

namespace gorvo {

// A stack of free objects for the generic pool (Pooler): the last one stored comes out first.
// T is a handle or pointer type; a value-initialised T means "nothing".
template <typename T>
class ObjectPooling {
 public:
  ObjectPooling() = default;
  explicit ObjectPooling(std::size_t capacity) { _objectStack.reserve(capacity); }

  // The object stored last, or nothing when the stack is empty.
  T New() {
    if (_objectStack.empty()) return T{};
    T top = _objectStack.back();
    _objectStack.pop_back();
    return top;
  }
  void Store(T obj) { _objectStack.push_back(obj); }
  std::size_t Count() const { return _objectStack.size(); }
  void RemovePool() { _objectStack.clear(); }
  bool IsStackPoolNull() const { return _objectStack.empty(); }

 private:
  std::vector<T> _objectStack;
};

}  // namespace gorvo
