#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Random.h"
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

// Owns the objects of one battle process and runs its frames:
//   fixed steps (FixedUpdate, then fixed-step systems) -> Update (Start first) ->
//   timers, tweens, routines -> LateUpdate -> end-of-frame routines -> deferred destroys.
class Scene {
 public:
  explicit Scene(std::uint64_t seed = 1);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
  // Deferred to the end of the frame; the object and its children are gone after that.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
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

  void Register(Component* component);
  void Unregister(Component* component);
  bool BuildingPrefab() const { return buildDepth_ > 0; }
  static void MarkInactive(GameObject& object);  // the whole tree, without hooks
  void RunFixedSteps();
  template <typename Hook>
  void ForEachLiveBehaviour(Hook hook);
  void FlushDestroys();
  void DestroyNow(GameObject* object);
  void Compact();

  Clock clock_;
  TimerScheduler timers_;
  TweenManager tweens_;
  RoutineScheduler routines_;
  EventBus events_;
  Random random_;
  std::unique_ptr<PhysicsWorld> physics_;

  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null = removed
  std::vector<Component*> behaviours_;                // execution order; null = removed
  std::vector<IFixedStepSystem*> fixedSystems_;
  // Weak, because destroying a parent removes queued children before their turn.
  std::vector<Ref<GameObject>> pendingDestroys_;
  std::vector<Ref<Component>> pendingComponentDestroys_;
  size_t liveObjects_ = 0;
  int buildDepth_ = 0;
  int passDepth_ = 0;  // > 0 while a hook pass walks behaviours_
  bool needsCompaction_ = false;
  bool tearingDown_ = false;
};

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
