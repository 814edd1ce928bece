#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/common/PrefabRegistry.h"
#include "core/common/TypeName.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace gorvo {

// Marks a Singleton<T> type: where to find a template holding a T when the scene has none.
// Declare it in T as
//   static constexpr SingletonAttribute kSingletonAttribute{"prefabs/Pooler"};
// IsDontDestroy is kept for authored content; a battle runs in one scene, so every instance
// already lives as long as the scene and nothing needs marking.
struct SingletonAttribute {
  std::string_view PathInstance;
  bool IsDontDestroy = true;

  constexpr SingletonAttribute(std::string_view path, bool keep) : PathInstance(path), IsDontDestroy(keep) {}
  explicit constexpr SingletonAttribute(std::string_view path) : SingletonAttribute(path, true) {}
};

// T's template path, empty when T has no attribute.
template <typename T>
constexpr std::string_view SingletonPathOf() {
  if constexpr (requires { T::kSingletonAttribute; }) {
    return T::kSingletonAttribute.PathInstance;
  } else {
    return {};
  }
}

// Scene-component base for a manager found (or made) on first use. Instance() looks in the
// current scene (engine::Scene::Current), keeps the first T it finds and destroys every other
// T's object at once; with no T in the scene it instantiates the template registered under T's
// SingletonAttribute path. A null result is never cached, so a later read searches again. T
// hooks in through OnAwake; a T that overrides Awake or OnDestroy calls the base first.
// The class-level `_instance` and `_instantiated` are kept per scene: the instance as the
// scene's published T, the flag in its context.
template <typename T>
class Singleton : public engine::Component {
 public:
  static T* Instance() {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) {
      engine::Log::Warning("Singleton {}: no active scene", TypeName<T>());
      return nullptr;
    }
    bool& instantiated = InstantiatedIn(*scene);
    if (instantiated) return scene->Instance<T>();
    std::vector<T*> found;
    scene->FindObjectsOfType<T>(found);
    T* instance = nullptr;
    if (!found.empty()) {
      instance = found.front();
      RemoveDuplicates(*scene, instance, found);
    } else {
      constexpr std::string_view path = SingletonPathOf<T>();
      if (path.empty()) return nullptr;
      instance = MakeFromTemplate(*scene, path);
      if (!instance) return nullptr;
    }
    scene->SetInstance(instance);
    instantiated = true;
    return instance;
  }

  // On the value's scene (the current one for null).
  static void SetInstance(T* value) {
    engine::Scene* scene = value ? &value->scene() : engine::Scene::Current();
    if (!scene) return;
    scene->SetInstance(value);
    InstantiatedIn(*scene) = value != nullptr;
  }

  static bool Instantiated() {
    engine::Scene* scene = engine::Scene::Current();
    return scene && InstantiatedIn(*scene);
  }

  bool isDestroy = false;  // this copy found another T when it was created and removed itself

  virtual void Init() {}

 protected:
  void Awake() override {
    isDestroy = false;
    std::vector<T*> found;
    scene().template FindObjectsOfType<T>(found);
    if (found.size() > 1) {
      isDestroy = true;
      // Deferred to the end of the frame: the rest of this activation still runs on a whole object.
      scene().Destroy(gameObject());
    }
    OnAwake();
  }

  void OnDestroy() override { InstantiatedIn(scene()) = false; }

  virtual void OnAwake() {}

 private:
  static void RemoveDuplicates(engine::Scene& scene, T* kept, const std::vector<T*>& found) {
    // Take handles first: destroying one object may take others (its children) with it.
    std::vector<engine::Ref<engine::GameObject>> others;
    for (size_t i = 1; i < found.size(); ++i) others.emplace_back(found[i]->gameObject());
    for (const auto& ref : others) {
      engine::GameObject* other = ref.Get();
      // Never take the kept instance down with a duplicate sharing or holding its object.
      if (!other || kept->transform().IsChildOf(other->transform())) continue;
      scene.DestroyImmediate(other);
    }
  }

  static T* MakeFromTemplate(engine::Scene& scene, std::string_view path) {
    const engine::Prefab* prefab = PrefabRegistry::Find(path);
    if (!prefab || !*prefab) return nullptr;
    engine::GameObject* copy = scene.Instantiate(*prefab);
    if (!copy) return nullptr;
    T* made = copy->GetComponent<T>();
    if (!made) {
      engine::Log::Error("Singleton {}: template '{}' holds no {}", TypeName<T>(), path, TypeName<T>());
      scene.DestroyImmediate(copy);
      return nullptr;
    }
    copy->SetName(std::string(TypeName<T>()));
    return made;
  }

  struct InstantiatedFlag {
    bool value = false;
  };
  static bool& InstantiatedIn(engine::Scene& scene) { return scene.context().Get<InstantiatedFlag>().value; }
};

// The non-scene variant: one T, made with its default constructor on first use.
template <typename T>
class SingletonClass {
 public:
  SingletonClass() = delete;

  static T& Instance() {
    static T instance;
    return instance;
  }
};

}  // namespace gorvo
