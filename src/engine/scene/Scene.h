#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Random.h"
#include "engine/base/SceneContext.h"
#include "engine/events/EventBus.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Clock.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/TimerScheduler.h"
#include "engine/tween/TweenManager.h"

namespace gorvo::engine {

class PhysicsWorld;

// A system stepped once per fixed physics step, after the components' FixedUpdate
// (the collision world's trigger pass).
class IFixedStepSystem {
 public:
  virtual ~IFixedStepSystem() = default;
  virtual void FixedStep(float fixedDeltaTime) = 0;
};

// Owns the objects of one battle and everything the battle needs (its object table, timers,
// tweens, routines, events, random source, collision world and SceneContext), and runs its
// frames:
//   fixed steps (FixedUpdate, then fixed-step systems) -> Update (Start first) ->
//   timers, tweens, routines -> LateUpdate -> end-of-frame routines -> deferred destroys.
//
// Current scene: lookups that start from no object (a manager's Instance, the game's template
// registry, the preferences, the localisation) read the scene current on their thread. A scene
// makes itself current for the length of every call into its objects that it runs (Tick,
// object creation, activation, destruction), so battles on one thread may interleave frame by
// frame; the first scene made on a thread stays current until it is gone. Code that calls into
// a scene's objects from outside (a test, the front end) makes it current with a Scope.
class Scene {
 public:
  explicit Scene(std::uint64_t seed = 1);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Null when no scene is current on this thread.
  static Scene* Current() { return current_; }
  // Makes a scene (and its context) current on this thread; restores the previous on exit.
  class Scope {
   public:
    explicit Scope(Scene& scene);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Scene* previousScene_;
    SceneContext* previousContext_;
  };

  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
  // Deferred to the end of the frame; the object and its children are gone after that.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  // Runs the object's (and its children's) disable and destroy hooks and takes it out of the
  // scene at once: Refs to it read null on return. Called from inside the scene's own work (a
  // hook, a timer, a routine: possibly the destroyed object's own), the memory is released when
  // that work returns, so the running component is never freed under itself.
  void DestroyImmediate(GameObject* object);

  // One frame of `realDeltaSeconds` of wall time (the clock applies scale and cap).
  void Tick(double realDeltaSeconds);

  Clock& clock() { return clock_; }
  TimerScheduler& timers() { return timers_; }
  TweenManager& tweens() { return tweens_; }
  RoutineScheduler& routines() { return routines_; }
  EventBus& events() { return events_; }
  Random& random() { return random_; }
  // The scene's collision world, stepped as its first fixed-step system.
  PhysicsWorld& physics() { return *physics_; }
  // The battle's services; reachable from a const scene, as they are not its objects.
  SceneContext& context() const { return context_; }
  const ObjectTable& objectTable() const { return objectTable_; }

  // The component published for T (a manager's class-level Instance), or null once it is gone.
  template <typename T>
  T* Instance() const;
  // Publishes `component` (one of this scene's, or null to clear) as T's.
  template <typename T>
  void SetInstance(T* component);

  void AddFixedStepSystem(IFixedStepSystem* system);
  void RemoveFixedStepSystem(IFixedStepSystem* system);

  GameObject* Find(std::string_view name) const;  // first active object of that name
  template <typename T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const;

  size_t objectCount() const { return liveObjects_; }

 private:
  friend class GameObject;
  friend class Component;

  // Held by every call of the scene that runs hooks: makes the scene current (unless it is
  // already) and, when the outermost one returns, frees the objects destroyed at once during it.
  // Inline: activation calls take one per pooled spawn and despawn.
  class Work {
   public:
    explicit Work(Scene& scene) : scene_(scene), previousScene_(current_) {
      if (previousScene_ != &scene) {
        current_ = &scene;
        previousContext_ = SceneContext::Install(&scene.context_);
      }
      ++scene.workDepth_;
    }
    ~Work() {
      if (--scene_.workDepth_ == 0 && scene_.needsCompaction_) scene_.FinishWork();
      if (previousScene_ != &scene_) {
        current_ = previousScene_;
        SceneContext::Install(previousContext_);
      }
    }
    Work(const Work&) = delete;
    Work& operator=(const Work&) = delete;

   private:
    Scene& scene_;
    Scene* previousScene_;
    SceneContext* previousContext_ = nullptr;
  };

  void Register(Component* component);
  void Unregister(Component* component);
  // After the component's live or resting flag changed: the passes it takes, while registered.
  void RefreshPasses(Component& component);
  bool BuildingPrefab() const { return buildDepth_ > 0; }
  static void MarkInactive(GameObject& object);  // the whole tree, without hooks
  void RunFixedSteps();
  template <typename Hook>
  void ForEachLiveBehaviour(std::uint8_t pass, Hook hook);
  void FlushDestroys();
  void DestroyNow(GameObject* object);
  // Still in objects_ (not yet taken out by a destroy).
  bool Holds(const GameObject& object) const {
    return object.sceneIndex_ < objects_.size() && objects_[object.sceneIndex_].get() == &object;
  }
  void Compact();
  void FinishWork();  // compaction and the release of objects destroyed at once
  void SetInstanceAt(std::uint32_t slot, Component* component);
  void ForgetInstance(const Component& component);

  static inline constinit thread_local Scene* current_ = nullptr;

  // First: the context outlives the objects, whose destroy hooks may still read it.
  mutable SceneContext context_;
  ObjectTable& objectTable_;
  Clock clock_;
  TimerScheduler timers_;
  TweenManager tweens_;
  RoutineScheduler routines_;
  EventBus events_;
  Random random_;
  std::unique_ptr<PhysicsWorld> physics_;

  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null = removed
  std::vector<Component*> behaviours_;                // execution order; null = removed
  // Each one's Component::Pass bits while it is live and not resting, else 0 (removed, at rest
  // in a pool, or resting): the passes skip the thousands of such parts without reading them.
  std::vector<std::uint8_t> behaviourPasses_;
  std::vector<IFixedStepSystem*> fixedSystems_;
  // Published components by type slot; an entry is cleared when its component is destroyed.
  std::vector<Component*> instances_;
  // Weak, because destroying a parent removes queued children before their turn.
  std::vector<Ref<GameObject>> pendingDestroys_;
  std::vector<Ref<Component>> pendingComponentDestroys_;
  // Destroyed at once while the scene's work ran; freed when it returns (needsCompaction_ is
  // set whenever this is not empty).
  std::vector<std::unique_ptr<GameObject>> released_;
  size_t liveObjects_ = 0;
  int workDepth_ = 0;
  int buildDepth_ = 0;
  int passDepth_ = 0;  // > 0 while a hook pass walks behaviours_
  bool needsCompaction_ = false;
  bool tearingDown_ = false;
};

template <typename T>
T* Scene::Instance() const {
  const std::uint32_t slot = detail::typeSlot<T>;
  return slot < instances_.size() ? static_cast<T*>(instances_[slot]) : nullptr;
}

template <typename T>
void Scene::SetInstance(T* component) {
  SetInstanceAt(detail::typeSlot<T>, component);
}

template <typename T>
void Scene::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
  for (Component* c : behaviours_) {
    if (!c || c->destroyed_) continue;
    if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  }
}

template <typename T>
T* Scene::FindObjectOfType(bool includeInactive) const {
  for (Component* c : behaviours_) {
    if (!c || c->destroyed_) continue;
    if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
    if (auto* t = dynamic_cast<T*>(c)) return t;
  }
  return nullptr;
}

}  // namespace gorvo::engine
