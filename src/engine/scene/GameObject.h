/*
 * Holds a node's components and active state, and finds components by type on the node, below it
 * or above it. AddComponent builds the component, sets its passes from the static type and hands
 * it to Attach, which takes ownership, registers it with the scene and may run its Awake and
 * OnEnable. SetActive goes through OnParentChanged, which starts PropagateActive when the
 * effective state has changed. The templates stand after the include of Component.h because they
 * need both classes complete.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace gorvo::engine {

class Component;
class Scene;

// A named node of the scene: a transform, an active flag, a physics layer and components.
// Made only by Scene::CreateObject / Scene::Instantiate; removed only by Scene::Destroy.
class GameObject final : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }

  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool pendingDestroy() const { return pendingDestroy_; }

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args);
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Transform;

  Component* Attach(std::unique_ptr<Component> component);
  // Works out the effective state from activeSelf_ and the parent's, and does nothing if
  // activeInHierarchy_ already matches.
  void OnParentChanged();
  void PropagateActive(bool activeInHierarchy);
  void DisableComponents();  // OnDisable of each live component, nothing else
  // Erasing the owning pointer deletes the component, so raw pointers to it dangle afterwards.
  void RemoveComponentNow(Component* component);

  Scene* scene_;
  std::string name_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  size_t sceneIndex_ = 0;  // slot in Scene::objects_
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool pendingDestroy_ = false;
  bool propagating_ = false;      // PropagateActive is running over this object
  bool askedDuringPass_ = false;  // its state was changed meanwhile: look again at the end
};

}  // namespace gorvo::engine

#include "engine/scene/Component.h"

namespace gorvo::engine {

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  // Set before Attach, which sees just a Component pointer and may enable it at once, refreshing
  // the passes from this value.
  component->passes_ = Component::PassesOf<T>();
  return static_cast<T*>(Attach(std::move(component)));
}

template <typename T>
T* GameObject::GetComponent() const {
  // Destroyed components can still be in the list, so they are passed over; the first match in
  // attach order wins.
  for (const auto& c : components_)
    if (!c->destroyed_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  // Depth first: this object, then each child's whole subtree before the next child.
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_.children())
    if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  // An inactive object cuts off its whole subtree, not just its own components.
  if (!includeInactive && !activeInHierarchy_) return;
  // Matches are appended and out is not cleared, so a caller reusing a vector must empty it first.
  for (const auto& c : components_)
    if (!c->destroyed_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (Transform* child : transform_.children()) child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  // The walk starts at this object, so its own component wins over a parent's; active state is not
  // looked at.
  for (const Transform* t = &transform_; t; t = t->parent())
    if (T* c = t->gameObject().GetComponent<T>()) return c;
  return nullptr;
}

}  // namespace gorvo::engine
