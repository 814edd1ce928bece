#pragma once

#include <gtest/gtest.h>

#include <string>

#include "combat/pooling/ObjectPooler.h"
#include "combat/pooling/PoolingObject.h"
#include "core/GameManager.h"
#include "core/common/ActiveScene.h"
#include "core/common/Constant.h"
#include "defences/Building.h"
#include "enemies/Enemy.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsLayersLoader.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"
#include "spawning/EnemySpawner.h"

namespace gorvo::testing {

// Test names for case tables whose cases carry a `name`.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

// One damage call as an enemy received it.
struct EnemyHit {
  float value = 0.0f;
  float pushBackForce = 0.0f;
  engine::Ref<engine::GameObject> target;  // the push source's object; null when none
  bool shock = false;
  bool crit = false;
};

// A bare enemy (no companions, hit points to spare) that records the hits it takes while alive.
class RecordingEnemy : public Enemy {
 public:
  void TakeDamage(float value, float force, engine::Transform* target, bool shock, bool crit) override {
    if (IsAlive()) {
      lastHit_ = {value, force, target ? &target->gameObject() : nullptr, shock, crit};
      ++hitsTaken_;
    }
    Enemy::TakeDamage(value, force, target, shock, crit);
  }
  int hitsTaken() const { return hitsTaken_; }
  const EnemyHit& lastHit() const { return lastHit_; }

 private:
  EnemyHit lastHit_;
  int hitsTaken_ = 0;
};

// A player that only counts the hits that get through to it (there is no run to take them from).
class RecordingPlayer : public Player {
 public:
  void TakeDamage(float value) override {
    ++hitsTaken_;
    damageTaken_ += value;
  }
  int hitsTaken() const { return hitsTaken_; }
  float damageTaken() const { return damageTaken_; }

 private:
  int hitsTaken_ = 0;
  float damageTaken_ = 0.0f;
};

// A building that only records the strikes it takes (there is no run record behind it).
class RecordingBuilding : public Building {
 public:
  void TakeDamage(float value, engine::Vec2 hitPos) override {
    ++hitsTaken_;
    lastHitValue_ = value;
    lastHitPos_ = hitPos;
  }
  int hitsTaken() const { return hitsTaken_; }
  float lastHitValue() const { return lastHitValue_; }
  engine::Vec2 lastHitPos() const { return lastHitPos_; }

 private:
  int hitsTaken_ = 0;
  float lastHitValue_ = 0.0f;
  engine::Vec2 lastHitPos_;
};

// A battle scene with the authored physics layers and just the managers the casts and searches
// reach: the game state, the enemy registry, the pool (effects, chests) and the player. It is
// the active scene, for the searches that find the scene themselves.
class CombatScene : public ::testing::Test {
 protected:
  void SetUp() override {
    auto layers = engine::LoadPhysicsLayers(GORVO_SOURCE_DIR "/assets");
    ASSERT_TRUE(layers) << layers.error();
    scene.physics().SetLayers(std::move(layers).value());
    game = scene.CreateObject("GameManager")->AddComponent<GameManager>();
    game->State = GameState::Gameplay;
    spawner = scene.CreateObject("EnemySpawner")->AddComponent<EnemySpawner>();
    pooler = scene.CreateObject("ObjectPooler")->AddComponent<ObjectPooler>();
  }

  int Layer(std::string_view name) { return scene.physics().layers().NameToLayer(name); }
  engine::LayerMask Mask(std::string_view name) { return scene.physics().layers().GetMask({name}); }

  engine::GameObject* Place(const std::string& name, engine::Vec2 pos, std::string_view layer) {
    engine::GameObject* o = scene.CreateObject(name);
    o->transform().SetPosition(pos);
    o->SetLayer(Layer(layer));
    return o;
  }

  // A live enemy on layer "Enemy", registered with the spawner, with one small round collider.
  template <typename T = RecordingEnemy>
  T* AddEnemy(const std::string& name, engine::Vec2 pos, bool flying = false, float radius = 0.25f) {
    engine::GameObject* o = Place(name, pos, Constant::LAYER_ENEMY);
    o->AddComponent<engine::CircleCollider2D>(radius);
    auto* e = o->AddComponent<T>();
    e->flyingEnemy = flying;
    e->isAlive = true;
    e->maxHp = e->currentHp = 1e6f;
    spawner->AddEnemyDic(e);
    return e;
  }

  RecordingPlayer* AddPlayer(engine::Vec2 pos) {
    engine::GameObject* o = Place("Player", pos, Constant::LAYER_Player);
    o->AddComponent<engine::CircleCollider2D>(0.5f);
    auto* p = o->AddComponent<RecordingPlayer>();
    p->isAlive = true;
    return p;
  }

  // A template of a bare pooled object, for effects.
  static engine::Prefab EffectPrefab(std::string key) {
    return {key, [key](engine::Scene& s, engine::Transform* parent) {
              engine::GameObject* o = s.CreateObject(key, parent);
              o->AddComponent<PoolingObject>();
              return o;
            }};
  }
  // The handed-out effects of a key.
  std::vector<PoolingObject*> Spawned(const std::string& key) const {
    std::vector<PoolingObject*> out;
    if (auto it = pooler->poolingDict.find(key); it != pooler->poolingDict.end())
      for (PoolingObject* o : it->second.activeList) out.push_back(o);
    return out;
  }

  engine::Scene scene{11};
  ActiveScene::Scope active{scene};
  GameManager* game = nullptr;
  EnemySpawner* spawner = nullptr;
  ObjectPooler* pooler = nullptr;
};

}  // namespace gorvo::testing
