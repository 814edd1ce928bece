#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "combat/pooling/PoolList.h"
#include "core/common/StaticInstance.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"

namespace gorvo::engine {
class GameObject;
}

namespace gorvo {

class FieldPickup;
class PoolingObject;

// The one pool of every short-lived scene object of a battle, by pooling key, and the keeper of
// the pickups lying on the field. Objects are reused oldest-returned first; new instances are
// made only when a key has no free object, and pooled objects are destroyed only by ClearPool.
// Placement is the caller's business: game code goes through the Helper spawn family.
class ObjectPooler : public StaticInstance<ObjectPooler> {
 public:
  struct Pool {
    explicit Pool(std::string key) : poolingKey(std::move(key)) {}

    // Before an object new to the pool joins either list: both keep room for every member, so
    // neither grows when the number of free ones reaches a new high late in a day.
    void Admit() {
      const std::size_t members = activeList.size() + deactiveList.size() + 1;
      activeList.Reserve(members);
      deactiveList.Reserve(members);
    }

    PoolList activeList{PoolList::Kind::Active};  // handed out, not yet returned
    PoolList deactiveList{PoolList::Kind::Free};  // returned, oldest first
    std::string poolingKey;
  };

  std::map<std::string, Pool, std::less<>> poolingDict;
  std::vector<engine::Ref<FieldPickup>> lstCoin;          // coins on the field
  std::vector<engine::Ref<FieldPickup>> listItemInGames;  // the other pickups on the field
  int maxCoinInGame = 50;

  // Once per game scene: clears the pools, moves the pooler to (0, 0, -100), empties the
  // pickup lists.
  void Init();
  // An object of the template's key, listed as active, reactivated and told OnSpawn. A new
  // instance stands where the builder put it, at the scene root; a reused one keeps the parent
  // and pose it was returned with. Null when the template builds nothing with a PoolingObject
  // on its root (logged).
  PoolingObject* Spawn(const engine::Prefab& refPrefabs);
  // Takes an object back into the free list of its key (made if missing), hidden, or parked
  // under the pooler when it is dontNeedDespawn. An object already free, or on its way to
  // being destroyed, is left alone: it is never listed twice or handed to two spawns.
  // Reached through PoolingObject::Despawn.
  void Despawn(PoolingObject* obj);
  // Returns every handed-out object (their Despawn overrides run), destroys every pooled
  // object and starts again with no pools. Logs "Clear Poll".
  void ClearPool();
  // For scene objects that are not pooled.
  void Destroy(engine::GameObject* obj);

  // Every frame, from the timer system: the other pickups, then the coins.
  void OnUpdate(float t);
  // End of a day: every coin, then every other pickup, flies to the player.
  void EndWave();
  void SuchCoin();
  // The coin cap's way out: `value` goes to one coin on the field drawn uniformly.
  void AddCoin(int value);

 private:
  PoolingObject* NewInstance(const engine::Prefab& refPrefabs);
  Pool& PoolOf(const std::string& key);

  // The pools looked up last, latest first (null: none yet). A volley spawns and returns the
  // same few kinds over and over, and one key compared is cheaper than a walk of the map's.
  std::array<Pool*, 8> recentPools_{};
};

// Back to the scene's pooler: what PoolingObject::Despawn ends with. Logged when the scene has no
// pooler.
void ReturnToPool(PoolingObject* obj);

}  // namespace gorvo
