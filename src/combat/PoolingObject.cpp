/*
 * Stops an object's tweens, disposable and routines both when it is returned and when it is
 * disabled, so one use cannot run on into the next.
 */
#include "combat/PoolingObject.h"

#include "combat/PoolList.h"
#include "combat/SpawnHelpers.h"
#include "engine/scene/Scene.h"

namespace gorvo {

PoolingObject::~PoolingObject() { PoolList::Detach(*this); }

void PoolingObject::Awake() { disposable.Bind(scene().timers()); }

void PoolingObject::Despawn() {
  // Not left to OnDisable, because a dontNeedDespawn object is parked without being deactivated.
  StopActivity();
  Helper::Despawn(this);
}

bool PoolingObject::InFreeList() const { return list_ && list_->kind() == PoolList::Kind::Free; }
bool PoolingObject::InActiveList() const { return list_ && list_->kind() == PoolList::Kind::Active; }

void PoolingObject::OnDisable() { StopActivity(); }

void PoolingObject::StopActivity() {
  scene().tweens().KillTarget(*gameObject());
  disposable.Dispose();
  StopAllRoutines();
}

}  // namespace gorvo
