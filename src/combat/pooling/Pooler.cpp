/*
 * Recycles objects through one stack per template: Spawn pops a live element or instantiates a new
 * one, and Despawn pushes it back under the PoolID that Spawn wrote on it. The waiting_ flag is
 * set on the push and cleared on reuse, which keeps an element from being stacked twice.
 */
#include "combat/pooling/Pooler.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace gorvo {

void Pooler::OnAwake() {
  if (!isDestroy) SetInstance(this);
}

int Pooler::IdentityOf(const engine::Prefab& prefab) {
  // The size is read before the insertion, so the first key gets 1 and the second 2; a known key
  // keeps its number, and 0, the default PoolID, is never issued.
  return templateIds_.try_emplace(prefab.key, static_cast<int>(templateIds_.size()) + 1).first->second;
}

PoolElement* Pooler::Spawn(const engine::Prefab& prefab, engine::Vec3 pos, float rotationZ) {
  const int key = IdentityOf(prefab);
  PoolElement* element = nullptr;
  if (auto it = _pools.find(key); it == _pools.end())
    _pools.try_emplace(key);
  else
    while (!element && !it->second.IsStackPoolNull()) element = it->second.New().Get();  // null: destroyed meanwhile
  if (element) {
    element->waiting_ = false;
    element->transform().SetPosition(pos);
    element->transform().SetRotationZ(rotationZ);
    return element;
  }
  engine::GameObject* made = scene().Instantiate(prefab);
  if (!made) return nullptr;
  made->transform().SetPosition(pos);
  made->transform().SetRotationZ(rotationZ);
  element = made->GetComponent<PoolElement>();
  if (!element) element = made->AddComponent<PoolElement>();
  element->PoolID = key;
  return element;
}

void Pooler::Despawn(PoolElement* element) {
  if (!element || element->waiting_) return;
  if (auto it = _pools.find(element->PoolID); it != _pools.end()) {
    it->second.Store(element);
    element->waiting_ = true;
  }
}

void Pooler::Despawn(engine::GameObject* obj) {
  if (!obj) return;
  PoolElement* element = obj->GetComponent<PoolElement>();
  if (!element) {
    engine::Log::Error("Despawn Error");
    return;
  }
  Despawn(element);
}

}  // namespace gorvo
