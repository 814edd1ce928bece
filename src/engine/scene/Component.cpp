#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace gorvo::engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (!owner_->activeInHierarchy() || destroyed_ || scene().BuildingPrefab()) return;
  Scene::Work work(scene());
  if (value) {
    RunAwake();
    RunEnable();
  } else {
    RunDisable();
  }
}

void Component::SetResting(bool resting) {
  if (resting_ == resting) return;
  resting_ = resting;
  scene().RefreshPasses(*this);
}

void Component::RunAwake() {
  if (awoken_) return;
  awoken_ = true;
  Awake();
}

void Component::RunEnable() {
  if (live_ || destroyed_) return;
  live_ = true;
  scene().RefreshPasses(*this);
  OnEnable();
}

void Component::RunDisable() {
  if (!live_) return;
  live_ = false;
  scene().RefreshPasses(*this);
  OnDisable();
  StopAllRoutines();
}

RoutineId Component::StartRoutine(Routine routine) {
  if (!isActiveAndEnabled()) {
    Log::Warning("StartRoutine: '{}' is not active; routine not started", owner_->name());
    return {};
  }
  Scene::Work work(scene());  // the body runs at once, up to its first wait
  RoutineScheduler& scheduler = scene().routines();
  // Drop finished ids before the list would grow, so it stays as long as the live set.
  if (routines_.size() == routines_.capacity())
    std::erase_if(routines_, [&](RoutineId id) { return !scheduler.IsRunning(id); });
  const RoutineId id = scheduler.Start(std::move(routine));
  if (scheduler.IsRunning(id)) routines_.push_back(id);
  return id;
}

void Component::StopRoutine(RoutineId id) {
  if (!owner_) return;
  scene().routines().Stop(id);
}

void Component::StopAllRoutines() {
  if (routines_.empty()) return;
  RoutineScheduler& scheduler = scene().routines();
  // Stopping can run destructors that start or stop other routines; take the list first.
  std::vector<RoutineId> ids;
  ids.swap(routines_);
  for (RoutineId id : ids) scheduler.Stop(id);
  if (routines_.empty()) {
    ids.clear();
    routines_.swap(ids);  // keep the capacity for the next life of a pooled object
  }
}

}  // namespace gorvo::engine
