/*
 * Ties a pooled object to its list and its running work: destruction unlinks it, and both
 * despawning and being disabled stop that work.
 */
#include "combat/pooling/PoolingObject.h"

#include "combat/pooling/ObjectPooler.h"
#include "combat/pooling/PoolList.h"
#include "engine/scene/Scene.h"

namespace gorvo {

PoolingObject::~PoolingObject() { PoolList::Detach(*this); }

void PoolingObject::Awake() { disposable.Bind(scene().timers()); }

void PoolingObject::Despawn() {
  // Not left to OnDisable, as an object with dontNeedDespawn set stays active when returned.
  StopActivity();
  ReturnToPool(this);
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
