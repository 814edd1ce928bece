#pragma once

#include <cstddef>

#include "engine/scene/ObjectTable.h"

namespace gorvo::engine {

// Base of everything a Ref<T> may point to (game objects and components). An object joins its
// scene's table when it is made (a component: when it is added to its object).
class Object {
 public:
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Handle handle() const { return handle_; }
  // The table the handle belongs to; null until the object joins a scene.
  const ObjectTable* table() const { return table_; }

 protected:
  Object() = default;
  explicit Object(ObjectTable& table) { Join(table); }

 private:
  friend class GameObject;  // adds its components to the scene's table

  void Join(ObjectTable& table);

  ObjectTable* table_ = nullptr;
  Handle handle_;
};

// Weak, generation-checked reference: reads as null once its object is destroyed, and never
// resolves into another scene's object nor, once its scene is gone, into anything.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: null converts implicitly, as for pointers
  Ref(T* object)          // NOLINT
      : table_(object ? static_cast<const Object*>(object)->table() : nullptr),
        handle_(object ? static_cast<const Object*>(object)->handle() : Handle{}) {}

  T* Get() const { return table_ ? static_cast<T*>(table_->Resolve(handle_)) : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return handle_ == o.handle_ && table_ == o.table_; }
  Handle handle() const { return handle_; }
  void Reset() {
    table_ = nullptr;
    handle_ = {};
  }

 private:
  const ObjectTable* table_ = nullptr;
  Handle handle_;
};

}  // namespace gorvo::engine
