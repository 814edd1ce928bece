#pragma once

#include "core/common/StaticInstance.h"

namespace gorvo::engine {
class GameObject;
struct Prefab;
}  // namespace gorvo::engine

namespace gorvo {

// The object pools as the layers below them reach them: the sound service takes its effect
// sources here. ObjectPooler publishes itself as this.
class PoolSpawner : public StaticInstance<PoolSpawner> {
 public:
  // An object of the template's key from the pools, reactivated and told OnSpawn; null when
  // the template builds nothing pooled (logged). It goes back through its own Despawn.
  virtual engine::GameObject* SpawnPooled(const engine::Prefab& refPrefabs) = 0;
};

}  // namespace gorvo
