#include "combat/pooling/ObjectPooler.h"

#include <algorithm>

#include "combat/pooling/FieldPickup.h"
#include "combat/pooling/PoolingObject.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace gorvo {
namespace {

using PickupList = std::vector<engine::Ref<FieldPickup>>;

// By index, re-reading the size after every call: the call may take the current pickup off the
// list (collected, so despawned), and the one that slides into its place waits for the next
// walk. Entries whose object was destroyed by other means are dropped on the way.
template <typename Visit>
void Walk(PickupList& list, Visit visit) {
  for (size_t i = 0; i < list.size();) {
    FieldPickup* item = list[i].Get();
    if (!item) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    visit(*item);
    ++i;
  }
}

}  // namespace

void ObjectPooler::Init() {
  ClearPool();
  transform().SetPosition({0.0f, 0.0f, -100.0f});
  lstCoin.clear();
  listItemInGames.clear();
}

ObjectPooler::Pool& ObjectPooler::PoolOf(const std::string& key) {
  size_t at = 0;
  while (at + 1 < recentPools_.size() && recentPools_[at] && recentPools_[at]->poolingKey != key) ++at;
  Pool* pool = recentPools_[at];
  if (!pool || pool->poolingKey != key) {
    auto it = poolingDict.find(key);
    if (it == poolingDict.end()) it = poolingDict.try_emplace(key, key).first;
    pool = &it->second;  // map nodes stay put until ClearPool
  }
  // To the front; the last one drops out when it was a miss.
  for (; at > 0; --at) recentPools_[at] = recentPools_[at - 1];
  recentPools_[0] = pool;
  return *pool;
}

PoolingObject* ObjectPooler::Spawn(const engine::Prefab& refPrefabs) {
  Pool& pool = PoolOf(refPrefabs.key);
  PoolingObject* obj = pool.deactiveList.PopFront();
  // One destroyed this frame by other means is still listed until the frame ends.
  while (obj && obj->gameObject()->pendingDestroy()) obj = pool.deactiveList.PopFront();
  if (obj) {
    pool.activeList.PushBack(*obj);
    obj->gameObject()->SetActive(true);
  } else {
    obj = NewInstance(refPrefabs);
    if (!obj) return nullptr;
    pool.Admit();
    pool.activeList.PushBack(*obj);
  }
  obj->OnSpawn();
  return obj;
}

PoolingObject* ObjectPooler::NewInstance(const engine::Prefab& refPrefabs) {
  engine::GameObject* root = scene().Instantiate(refPrefabs, nullptr);
  if (!root) return nullptr;  // Instantiate has said why
  auto* obj = root->GetComponent<PoolingObject>();
  if (!obj) {
    engine::Log::Error("ObjectPooler: template '{}' has no PoolingObject on its root", refPrefabs.key);
    scene().Destroy(root);
    return nullptr;
  }
  obj->poolingKey = refPrefabs.key;
  return obj;
}

void ObjectPooler::Despawn(PoolingObject* obj) {
  if (!obj || obj->InFreeList()) return;
  // Looked for only while there are field items: the cast costs a walk of the class tree.
  if (!listItemInGames.empty())
    if (auto* item = dynamic_cast<FieldPickup*>(obj)) std::erase(listItemInGames, engine::Ref<FieldPickup>(item));
  // One on its way to being destroyed must never be handed out again.
  if (obj->gameObject()->pendingDestroy()) {
    PoolList::Detach(*obj);
    return;
  }
  if (obj->dontNeedDespawn) {
    obj->transform().SetParent(&transform());
    obj->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  } else {
    obj->gameObject()->SetActive(false);
  }
  // A disable handler may have returned it already.
  if (obj->InFreeList()) return;
  Pool& pool = PoolOf(obj->poolingKey);
  if (!pool.activeList.Contains(*obj)) pool.Admit();  // placed by hand
  PoolList::Detach(*obj);
  pool.deactiveList.PushBack(*obj);
}

void ObjectPooler::ClearPool() {
  for (auto& [key, pool] : poolingDict) {
    for (size_t n = pool.activeList.size(); n > 0 && !pool.activeList.empty(); --n) {
      PoolingObject* obj = pool.activeList.front();
      obj->Despawn();
      // An override that never reaches the base must not stall the sweep.
      if (pool.activeList.front() == obj) Despawn(obj);
    }
    for (PoolingObject* obj : pool.deactiveList) scene().Destroy(obj->gameObject());
  }
  engine::Log::Debug("Clear Poll");
  recentPools_.fill(nullptr);
  poolingDict.clear();
}

void ObjectPooler::Destroy(engine::GameObject* obj) { scene().Destroy(obj); }

void ObjectPooler::OnUpdate(float t) {
  Walk(listItemInGames, [t](FieldPickup& item) { item.OnUpdate(t); });
  Walk(lstCoin, [t](FieldPickup& coin) { coin.OnUpdate(t); });
}

void ObjectPooler::EndWave() {
  Walk(lstCoin, [](FieldPickup& coin) { coin.Recevied(false); });
  Walk(listItemInGames, [](FieldPickup& item) { item.Recevied(false); });
}

void ObjectPooler::SuchCoin() {
  Walk(lstCoin, [](FieldPickup& coin) { coin.Recevied(false); });
}

void ObjectPooler::AddCoin(int value) {
  std::erase_if(lstCoin, [](const engine::Ref<FieldPickup>& coin) { return !coin; });
  if (lstCoin.empty()) return;
  const int pick = scene().random().Range(0, static_cast<int>(lstCoin.size()));
  lstCoin[static_cast<size_t>(pick)]->AddValue(value);
}

void ReturnToPool(PoolingObject* obj) {
  if (!obj) return;
  if (ObjectPooler* pooler = ObjectPooler::Instance())
    pooler->Despawn(obj);
  else
    engine::Log::Error("Despawn: no ObjectPooler in the scene; '{}' is not taken back", obj->poolingKey);
}

}  // namespace gorvo
