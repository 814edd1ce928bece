#pragma once

#include "engine/scene/Component.h"

namespace gorvo {

// The managers' convention: a class-level Instance set to the component when it is created,
// with no duplicate check (the latest one wins) and no lazy creation.
//   class GameManager : public StaticInstance<GameManager> { void Awake() override; ... };
// A manager that overrides Awake calls StaticInstance::Awake() first. Instance() reads as null
// once the published component is destroyed, so each test scene starts clean.
template <typename T, typename Base = engine::Component>
class StaticInstance : public Base {
 public:
  static T* Instance() { return instance_.Get(); }

 protected:
  void Awake() override {
    Base::Awake();
    instance_ = static_cast<T*>(this);
  }

 private:
  static inline engine::Ref<T> instance_;
};

}  // namespace gorvo
