#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace gorvo::engine {

GameObject::GameObject(Scene& scene, std::string name)
    : Object(scene.objectTable_), scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  Scene::Work work(*scene_);
  c->Join(scene_->objectTable_);
  c->owner_ = this;
  components_.push_back(std::move(component));
  scene_->Register(c);
  if (activeInHierarchy_ && !scene_->BuildingPrefab()) {
    c->RunAwake();
    if (c->enabled_ && activeInHierarchy_ && !c->destroyed_) c->RunEnable();
  }
  return c;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  OnParentChanged();
}

void GameObject::OnParentChanged() {
  // Asked while a pass runs over this object (a hook of it, or of a child, changed its state):
  // that pass goes to its end first, and looks again when it is done.
  if (propagating_) {
    askedDuringPass_ = true;
    return;
  }
  const Transform* parent = transform_.parent();
  const bool nowActive = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (nowActive == activeInHierarchy_) return;
  Scene::Work work(*scene_);
  PropagateActive(nowActive);
}

void GameObject::PropagateActive(bool active) {
  if (propagating_) {  // reached again from inside the pass: it looks again at its end
    askedDuringPass_ = true;
    return;
  }
  activeInHierarchy_ = active;
  const bool runHooks = !scene_->BuildingPrefab() && !pendingDestroy_;
  // Every component and child takes part in the pass, whatever its hooks do meanwhile; a
  // change they make to this object's state is applied once the pass is over (OnParentChanged).
  // Hooks may add components or children; index loops see a consistent, growing list.
  propagating_ = true;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    if (active) {
      if (!runHooks) continue;
      c->RunAwake();
      if (c->enabled_) c->RunEnable();
    } else {
      c->RunDisable();
    }
  }
  // A hook that takes a child out (destroys or reparents it) moves the later ones down a place
  // under the walk: walk again until a walk changes nothing. A child in a pass of its own (whose
  // hook started this one) sets itself right when that pass ends.
  const auto& kids = transform_.children();
  for (bool again = true; again;) {
    again = false;
    for (size_t i = 0; i < kids.size(); ++i) {
      GameObject& child = kids[i]->gameObject();
      const bool childActive = active && child.activeSelf_;
      if (child.activeInHierarchy_ == childActive || child.propagating_) continue;
      child.PropagateActive(childActive);
      again = true;
    }
  }
  propagating_ = false;
  if (askedDuringPass_) {
    askedDuringPass_ = false;
    if (!pendingDestroy_) OnParentChanged();
  }
}

void GameObject::DisableComponents() {
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->RunDisable();
}

void GameObject::RemoveComponentNow(Component* component) {
  auto it =
      std::find_if(components_.begin(), components_.end(), [component](const auto& p) { return p.get() == component; });
  if (it != components_.end()) components_.erase(it);
}

}  // namespace gorvo::engine
