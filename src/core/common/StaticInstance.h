#pragma once

#include "engine/scene/Scene.h"

namespace gorvo {

// The managers' convention: a class-level Instance set to the component when it is created,
// with no duplicate check (the latest one wins) and no lazy creation.
//   class GameManager : public StaticInstance<GameManager> { void Awake() override; ... };
// A manager that overrides Awake calls StaticInstance::Awake() first. The instance is kept by
// the component's scene, and Instance() reads the current scene's (engine::Scene::Current), so
// battles side by side each see their own managers. It reads as null once the published
// component is destroyed, and without a current scene.
template <typename T, typename Base = engine::Component>
class StaticInstance : public Base {
 public:
  static T* Instance() {
    const engine::Scene* scene = engine::Scene::Current();
    return scene ? scene->Instance<T>() : nullptr;
  }

 protected:
  void Awake() override {
    Base::Awake();
    this->scene().SetInstance(static_cast<T*>(this));
  }
};

}  // namespace gorvo
