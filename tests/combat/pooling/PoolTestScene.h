#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/pooling/ObjectPooler.h"
#include "combat/pooling/PoolingObject.h"
#include "core/common/ActiveScene.h"
#include "core/common/PrefabRegistry.h"
#include "engine/scene/Scene.h"

namespace gorvo::testing {

// A pooled object that counts what the pooler does to it.
class Probe : public PoolingObject {
 public:
  int spawns = 0;
  int despawns = 0;  // its own override, as ClearPool must call it
  int disables = 0;

  void OnSpawn() override { ++spawns; }
  void Despawn() override {
    ++despawns;
    PoolingObject::Despawn();
  }

 protected:
  void OnDisable() override {
    ++disables;
    PoolingObject::OnDisable();
  }
};

// A template whose root carries a T, built where `at` says.
template <typename T = Probe>
engine::Prefab TemplateOf(std::string key, engine::Vec3 at = {}) {
  return {key, [at](engine::Scene& s, engine::Transform* parent) {
            engine::GameObject* o = s.CreateObject("pooled", parent);
            o->transform().SetPosition(at);
            o->AddComponent<T>();
            return o;
          }};
}

// A scene with a pooler (initialised), installed as the active scene. Templates registered by
// a test are dropped at its end.
class PoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pooler = scene.CreateObject("ObjectPooler")->AddComponent<ObjectPooler>();
    pooler->Init();
  }
  void TearDown() override { PrefabRegistry::Clear(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Tick(1.0 / 60.0);
  }
  Probe* SpawnProbe(const engine::Prefab& t) { return dynamic_cast<Probe*>(pooler->Spawn(t)); }
  ObjectPooler::Pool& PoolOf(const std::string& key) { return pooler->poolingDict.at(key); }
  // Handed-out objects of `key` (0 when it has no pool yet), and the newest of them as a T.
  size_t Active(const std::string& key) {
    auto it = pooler->poolingDict.find(key);
    return it == pooler->poolingDict.end() ? 0 : it->second.activeList.size();
  }
  template <typename T>
  T* Last(const std::string& key) {
    T* last = nullptr;
    for (PoolingObject* o : PoolOf(key).activeList) last = dynamic_cast<T*>(o);
    return last;
  }
  // A list's members in order.
  static std::vector<PoolingObject*> Members(const PoolList& list) { return {list.begin(), list.end()}; }

  engine::Scene scene{3};
  ActiveScene::Scope active{scene};
  ObjectPooler* pooler = nullptr;
};

}  // namespace gorvo::testing
