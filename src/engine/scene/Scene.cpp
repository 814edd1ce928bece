/*
 * Runs a scene's frame and manages the life of its objects and components. Any call that may run
 * hooks opens a Work, and only when the outermost one closes are the lists compacted and destroyed
 * objects freed. Until then a removal leaves a null slot, so indices and pointers held further up
 * the stack stay valid. Destroy only queues; FlushDestroys and DestroyImmediate both end in
 * DestroyNow, which runs the hooks, retires the handles and moves ownership to released_.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace gorvo::engine {

// Each Scope remembers what it replaced, so Scopes may nest but must end in reverse order.
Scene::Scope::Scope(Scene& scene)
    : previousScene_(std::exchange(current_, &scene)), previousContext_(SceneContext::Install(&scene.context_)) {}

Scene::Scope::~Scope() {
  current_ = previousScene_;
  SceneContext::Install(previousContext_);
}

void Scene::FinishWork() {
  Compact();
  if (released_.empty()) return;
  // Freeing may run destructors that destroy more; take the list first.
  std::vector<std::unique_ptr<GameObject>> released;
  released.swap(released_);
  // A destructor that destroys another object at once opens a Work of its own, which brings the
  // depth back to 0 and runs a nested FinishWork; the swapped-out local list is not disturbed by
  // that.
  released.clear();
  if (released_.empty()) released_.swap(released);  // keep the capacity
}

Scene::Scene(std::uint64_t seed)
    : objectTable_(ObjectTable::Acquire()),
      timers_(clock_),
      tweens_(objectTable_),
      routines_(clock_),
      random_(seed),
      physics_(std::make_unique<PhysicsWorld>()) {
  // Registered before any other system can be, so the collision world steps first.
  AddFixedStepSystem(physics_.get());
  if (!current_) {
    current_ = this;
    SceneContext::Install(&context_);
  }
}

Scene::~Scene() {
  {
    // The inner block makes this Work end, and so free released_, while the scene is still current
    // and before its table is recycled below.
    Work work(*this);
    tearingDown_ = true;
    physics_->BeginTeardown();
    // Disable everything first, then destroy: OnDestroy hooks may still read other managers.
    // By index: hooks may still make objects.
    for (size_t i = 0; i < objects_.size(); ++i)
      if (GameObject* o = objects_[i].get(); o && !o->transform().parent() && o->activeInHierarchy())
        o->PropagateActive(false);
    for (size_t i = 0; i < objects_.size(); ++i)
      if (GameObject* o = objects_[i].get(); o && !o->transform().parent()) DestroyNow(o);
    objects_.clear();
    routines_.StopAll();
    tweens_.KillAll(false);
  }
  if (current_ == this) {
    current_ = nullptr;
    SceneContext::Install(nullptr);
  }
  ObjectTable::Recycle(objectTable_);
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
  Work work(*this);
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = object.get();
  // The slot the object is about to take; Holds and DestroyNow find it through this index.
  raw->sceneIndex_ = objects_.size();
  objects_.push_back(std::move(object));
  ++liveObjects_;
  if (parent) raw->transform().SetParent(parent, false);
  return raw;
}

void Scene::MarkInactive(GameObject& object) {
  object.activeInHierarchy_ = false;
  for (Transform* child : object.transform().children()) MarkInactive(child->gameObject());
}

GameObject* Scene::Instantiate(const Prefab& prefab, Transform* parent) {
  if (!prefab.build) {
    Log::Error("Instantiate: prefab '{}' has no builder", prefab.key);
    return nullptr;
  }
  Work work(*this);
  ++buildDepth_;
  GameObject* root = prefab.build(*this, parent);
  // A builder may instantiate further prefabs. The inner call then returns with the depth still at
  // 1 and skips activation; the outer one reaches 0 and runs the hooks for the finished tree.
  --buildDepth_;
  if (!root) {
    Log::Error("Instantiate: prefab '{}' built nothing", prefab.key);
    return nullptr;
  }
  if (!BuildingPrefab() && root->activeInHierarchy()) {
    // The tree was built with hooks held back; run them now, as activation would. Every node
    // is marked inactive first, or propagation would stop at the children (already "active").
    MarkInactive(*root);
    root->PropagateActive(true);
  }
  return root;
}

void Scene::Destroy(GameObject* object) {
  if (!object || object->pendingDestroy_) return;
  // Makes repeated calls harmless and hides the object from Find until the flush.
  object->pendingDestroy_ = true;
  pendingDestroys_.emplace_back(object);
}

void Scene::Destroy(Component* component) {
  if (!component || component->destroyed_) return;
  // There is no pending flag here, so a component may be queued twice; FlushDestroys skips it the
  // second time.
  pendingComponentDestroys_.emplace_back(component);
}

void Scene::DestroyImmediate(GameObject* object) {
  if (!object || !Holds(*object)) return;  // already taken out; its memory waits for the caller
  Work work(*this);
  object->pendingDestroy_ = true;
  DestroyNow(object);
}

// The scene keeps a plain pointer and does not own the system, so it must be removed before it
// dies. Adding it twice has no effect.
void Scene::AddFixedStepSystem(IFixedStepSystem* system) {
  if (std::find(fixedSystems_.begin(), fixedSystems_.end(), system) == fixedSystems_.end())
    fixedSystems_.push_back(system);
}

void Scene::RemoveFixedStepSystem(IFixedStepSystem* system) { std::erase(fixedSystems_, system); }

GameObject* Scene::Find(std::string_view name) const {
  for (const auto& o : objects_)
    if (o && !o->pendingDestroy_ && o->activeInHierarchy() && o->name() == name) return o.get();
  return nullptr;
}

void Scene::Register(Component* component) {
  const int order = component->ExecutionOrder();
  const Component* last = behaviours_.empty() ? nullptr : behaviours_.back();
  // The usual case: appending keeps the list sorted, and nothing has to be renumbered.
  if (!last || last->ExecutionOrder() <= order) {
    component->behaviourIndex_ = behaviours_.size();
    behaviours_.push_back(component);
    behaviourPasses_.push_back(component->LivePasses());
    return;
  }
  // Rare: an early-order component made after later ones. Null slots sort as order 0.
  auto at = std::upper_bound(behaviours_.begin(), behaviours_.end(), order,
                             [](int o, Component* c) { return o < (c ? c->ExecutionOrder() : 0); });
  const size_t index = static_cast<size_t>(at - behaviours_.begin());
  behaviours_.insert(at, component);
  behaviourPasses_.insert(behaviourPasses_.begin() + static_cast<std::ptrdiff_t>(index), component->LivePasses());
  for (size_t i = index; i < behaviours_.size(); ++i)
    if (behaviours_[i]) behaviours_[i]->behaviourIndex_ = i;
}

void Scene::RefreshPasses(Component& component) {
  // The index may be stale once the component has been unregistered, so the slot must also still
  // point back at it.
  if (component.behaviourIndex_ < behaviours_.size() && behaviours_[component.behaviourIndex_] == &component)
    behaviourPasses_[component.behaviourIndex_] = component.LivePasses();
}

void Scene::Unregister(Component* component) {
  if (component->behaviourIndex_ < behaviours_.size() && behaviours_[component->behaviourIndex_] == component) {
    // Nulled rather than erased, because a pass may be walking the list and later components rely
    // on their indices. Compact closes the gap.
    behaviours_[component->behaviourIndex_] = nullptr;
    behaviourPasses_[component->behaviourIndex_] = 0;
  }
  needsCompaction_ = true;
}

template <typename Hook>
void Scene::ForEachLiveBehaviour(std::uint8_t pass, Hook hook) {
  // Components added during the pass wait for the next frame.
  ++passDepth_;
  // Stays within range throughout: the list shrinks only in Compact, which waits until Tick's Work
  // has ended.
  const size_t count = behaviours_.size();
  // Eight entries at a time: most are pooled parts at rest, whose bits are 0. Entries are read
  // as they are reached, since a hook may change the ones after it.
  const std::uint64_t inAll = 0x0101010101010101ull * pass;
  for (size_t group = 0; group < count; group += 8) {
    const size_t end = std::min(group + 8, count);
    // A shorter last group is checked entry by entry, as an eight-byte read would run past the
    // end: of 19 entries, the last three go this way.
    if (end - group == 8) {
      std::uint64_t eight;
      std::memcpy(&eight, behaviourPasses_.data() + group, sizeof eight);
      if ((eight & inAll) == 0) continue;
    }
    for (size_t i = group; i < end; ++i) {
      if ((behaviourPasses_[i] & pass) == 0) continue;
      Component* c = behaviours_[i];
      // The pass byte is only a quick filter; the component's own flags and its owner's state
      // decide.
      if (c && c->live_ && c->owner_->activeInHierarchy()) hook(*c);
    }
  }
  --passDepth_;
}

void Scene::RunFixedSteps() {
  const float step = clock_.fixedDeltaTime();
  while (clock_.BeginFixedStep()) {
    ForEachLiveBehaviour(Component::kFixedPass, [](Component& c) { c.FixedUpdate(); });
    // By index, since a system may add another while it steps; the new one then runs in this same
    // step.
    for (size_t i = 0; i < fixedSystems_.size(); ++i) fixedSystems_[i]->FixedStep(step);
    clock_.EndFixedStep();
  }
}

void Scene::Tick(double realDeltaSeconds) {
  Work work(*this);
  clock_.BeginFrame(realDeltaSeconds);
  RunFixedSteps();
  ForEachLiveBehaviour(Component::kUpdatePass, [](Component& c) {
    if (!c.started_) {
      // Set before the call, so Start runs once even if the component is disabled in it; in that
      // case Update is skipped below.
      c.started_ = true;
      c.Start();
      if (!c.isActiveAndEnabled()) return;
    }
    c.Update();
  });
  timers_.Advance();
  tweens_.Advance(clock_.deltaTime(), clock_.unscaledDeltaTime());
  routines_.Advance();
  ForEachLiveBehaviour(Component::kLatePass, [](Component& c) {
    // A component made during this frame's Update pass is already in the list but has not started,
    // so it waits for its Start next frame.
    if (c.started_) c.LateUpdate();
  });
  routines_.RunEndOfFrame();
  FlushDestroys();
}

void Scene::FlushDestroys() {
  // Hooks run here may destroy more; keep going until nothing is pending.
  while (!pendingDestroys_.empty() || !pendingComponentDestroys_.empty()) {
    std::vector<Ref<Component>> components;
    // Hooks may queue more while this batch runs; they fill the emptied member, not the vector
    // being walked.
    components.swap(pendingComponentDestroys_);
    for (const Ref<Component>& ref : components) {
      Component* c = ref.Get();
      if (!c || c->destroyed_) continue;
      c->RunDisable();
      // Set before OnDestroy, so a Destroy of the same component from its own hook is ignored.
      c->destroyed_ = true;
      c->OnDestroy();
      Unregister(c);
      if (c->published_) ForgetInstance(*c);
      // Comes last, since the steps above still use c.
      c->owner_->RemoveComponentNow(c);
    }
    std::vector<Ref<GameObject>> objects;
    objects.swap(pendingDestroys_);
    for (const Ref<GameObject>& o : objects) DestroyNow(o.Get());
  }
}

void Scene::DestroyNow(GameObject* object) {
  if (!object) return;
  if (object->propagating_)
    object->DisableComponents();  // destroyed from inside its own pass, which cannot turn round
  else if (object->activeInHierarchy())
    object->PropagateActive(false);
  // Children go first so that a parent's OnDestroy still sees a consistent tree above it.
  while (object->transform().childCount() > 0) {
    // The child leaves the list through its own DetachFromParent, which is what ends this loop.
    GameObject& child = object->transform().GetChild(object->transform().childCount() - 1)->gameObject();
    child.pendingDestroy_ = true;
    DestroyNow(&child);
  }
  // By index: an OnDestroy may still add a component.
  for (size_t i = 0; i < object->components_.size(); ++i) {
    Component* c = object->components_[i].get();
    // Already handled by a nested destroy of the same object, so OnDestroy does not run twice.
    if (c->destroyed_) continue;
    c->destroyed_ = true;
    c->OnDestroy();
    Unregister(c);
  }
  object->transform().DetachFromParent();
  if (!Holds(*object)) return;  // a hook above destroyed it at once already
  for (const auto& c : object->components_) {
    // Retiring waits for the hooks above, so that they can still resolve Refs to this object.
    objectTable_.Retire(c->handle());
    if (c->published_) ForgetInstance(*c);
  }
  objectTable_.Retire(object->handle());
  // Leaves a null in objects_, which makes Holds false from here on; the memory lives until the
  // outermost Work ends.
  released_.push_back(std::move(objects_[object->sceneIndex_]));
  --liveObjects_;
  needsCompaction_ = true;
}

void Scene::SetInstanceAt(std::uint32_t slot, Component* component) {
  if (component && &component->scene() != this) {
    Log::Error("SetInstance: '{}' belongs to another scene", component->gameObject()->name());
    return;
  }
  if (component && component->destroyed_) component = nullptr;  // would never be cleared
  if (slot >= instances_.size()) instances_.resize(slot + 1, nullptr);
  instances_[slot] = component;
  if (component) component->published_ = true;
}

void Scene::ForgetInstance(const Component& component) {
  // One component may be published under several types, so every slot is checked.
  for (Component*& published : instances_)
    if (published == &component) published = nullptr;
}

void Scene::Compact() {
  if (tearingDown_) return;
  std::erase(behaviours_, nullptr);
  behaviourPasses_.resize(behaviours_.size());
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    behaviours_[i]->behaviourIndex_ = i;
    behaviourPasses_[i] = behaviours_[i]->LivePasses();
  }
  std::erase_if(objects_, [](const auto& p) { return p == nullptr; });
  // After [A, null, C] becomes [A, C], C's index must drop from 2 to 1, or Holds would deny that
  // the scene has it.
  for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->sceneIndex_ = i;
  needsCompaction_ = false;
}

}  // namespace gorvo::engine
