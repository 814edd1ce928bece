#pragma once

#include <functional>
#include <map>
#include <string>

#include "combat/pooling/ObjectPooling.h"
#include "combat/pooling/PoolElement.h"
#include "core/common/Singleton.h"
#include "engine/base/Vector.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"

namespace gorvo {

// The generic pool: objects are kept by the identity of the template they were made from, its
// key (as in ObjectPooler), on a stack, most recently returned first. Unlike ObjectPooler it
// neither activates nor hides objects, and no game code spawns through it.
class Pooler : public Singleton<Pooler> {
 public:
  // Free objects by template identity; a stack is registered on the template's first spawn.
  std::map<int, ObjectPooling<engine::Ref<PoolElement>>> _pools;

  // A free object of the template moved to pos and rotation, or a new instance there carrying
  // a PoolElement (added when the template has none) marked with the template's identity.
  // Null when the template builds nothing.
  PoolElement* Spawn(const engine::Prefab& prefab, engine::Vec3 pos, float rotationZ);
  // Onto the stack of its PoolID when that stack is registered; otherwise ignored, as is an
  // element already waiting on its stack.
  void Despawn(PoolElement* element);
  // An object without a PoolElement writes "Despawn Error" to the error log.
  void Despawn(engine::GameObject* obj);

 protected:
  void OnAwake() override;

 private:
  // Numbers template keys in the order this pool first meets them. Only looked up, never walked.
  int IdentityOf(const engine::Prefab& prefab);

  std::map<std::string, int, std::less<>> templateIds_;
};

}  // namespace gorvo
