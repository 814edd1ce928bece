#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace gorvo::engine {

class GameObject;
class Scene;
class Transform;
class Collider2D;

// Behaviour attached to a GameObject. The scene calls the hooks:
//   Awake      once, the first time the object is active in the hierarchy
//   OnEnable   whenever the component becomes active-and-enabled
//   OnDisable  whenever it stops being so (own flag, object or any parent deactivated, destroy)
//   Start      once, before its first Update
//   Update / FixedUpdate / LateUpdate while active-and-enabled
//   OnTrigger* from the physics step, OnDestroy when the object is finally removed.
// Routines started by a component stop when it is disabled.
class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  template <typename T>
  T* GetComponent() const;

  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Lower runs earlier among Update/FixedUpdate/LateUpdate; equal orders run in creation order.
  virtual int ExecutionOrder() const { return 0; }

  // While resting, the frame's passes leave the component out (no Update, FixedUpdate or
  // LateUpdate) though it stays enabled: for one that has nothing to do until something it
  // is told wakes it. Its other hooks run as ever.
  bool resting() const { return resting_; }
  void SetResting(bool resting);

  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Scene;

  // The scene's per-frame passes a component takes part in: those whose hooks its class
  // overrides, so the passes skip the thousands of pooled parts that have none. Start and
  // LateUpdate need the update pass, which starts a component.
  enum Pass : std::uint8_t { kFixedPass = 1, kUpdatePass = 2, kLatePass = 4 };
  // A hook a class does not override is named as Component's; an override, even one out of
  // reach here, is not.
  template <typename T>
  static constexpr std::uint8_t PassesOf() {
    constexpr bool fixed = !requires { { &T::FixedUpdate } -> std::same_as<void (Component::*)()>; };
    constexpr bool update = !requires { { &T::Update } -> std::same_as<void (Component::*)()>; };
    constexpr bool start = !requires { { &T::Start } -> std::same_as<void (Component::*)()>; };
    constexpr bool late = !requires { { &T::LateUpdate } -> std::same_as<void (Component::*)()>; };
    return static_cast<std::uint8_t>((fixed ? kFixedPass : 0) | (update || start || late ? kUpdatePass : 0) |
                                     (late ? kLatePass : 0));
  }

  void RunAwake();
  void RunEnable();
  void RunDisable();
  // The passes it takes now: none unless live and awake.
  std::uint8_t LivePasses() const { return live_ && !resting_ ? passes_ : 0; }

  GameObject* owner_ = nullptr;
  std::vector<RoutineId> routines_;
  size_t behaviourIndex_ = 0;  // slot in Scene::behaviours_
  std::uint8_t passes_ = 0;    // Pass bits
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable ran and OnDisable has not yet
  bool resting_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool published_ = false;  // its scene may list it as a type's instance (Scene::SetInstance)
};

}  // namespace gorvo::engine

#include "engine/scene/GameObject.h"

namespace gorvo::engine {
template <typename T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
}  // namespace gorvo::engine
