#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/pooling/ObjectPooler.h"
#include "core/GameManager.h"
#include "core/common/ActiveScene.h"
#include "core/common/PrefabRegistry.h"
#include "data/DataManager.h"
#include "data/DayPlan.h"
#include "enemies/Enemy.h"
#include "engine/scene/Scene.h"
#include "presentation/BattlefieldLayout.h"
#include "presentation/MapController.h"
#include "spawning/EnemySpawner.h"

namespace gorvo::testing {

// An enemy that records its lives and steps in a log the test reads, and dies on the hit that
// takes its hit points to 0 or below.
class LoggingEnemy : public Enemy {
 public:
  std::vector<std::string>* log = nullptr;
  float hp = 1.0f;
  int lives = 0;
  // Set by a test: run during this enemy's step (despawn a neighbour, spawn one more ...).
  std::function<void()> duringUpdate;

  void Init(const DayMultipliers& multipliers) override {
    day = multipliers;
    isAlive = true;
    hp = 1.0f;
    ++lives;
  }
  void OnUpdate(float) override {
    if (log) log->push_back(gameObject()->name());
    if (duringUpdate) duringUpdate();
  }
  void TakeDamage(float value, float pushBackForce, engine::Transform* target, bool shock, bool crit) override {
    if (!IsAlive()) return;
    Enemy::TakeDamage(value, pushBackForce, target, shock, crit);
    hp -= value;
    if (hp > 0.0f) return;
    Die();
    Despawn();
  }
};

// Steps the spawner every frame, as the timer system does.
class SpawnerDriver : public engine::Component {
 protected:
  void Update() override {
    if (EnemySpawner* spawner = EnemySpawner::Instance()) spawner->OnUpdate(scene().clock().deltaTime());
  }
};

// A battle scene with the game flow's state, the spawner, the pool, the authored map and one
// template per enemy kind of the authored spawn table. Enemies are named "<kind> <n>" in the
// order they are first built.
class SpawningScene : public ::testing::Test {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    data = scene.CreateObject("DataManager")->AddComponent<DataManager>();
    ASSERT_TRUE(data->Load(GORVO_SOURCE_DIR "/assets")) << "authored tables load";
    auto layout = LoadBattlefieldLayout(GORVO_SOURCE_DIR "/assets");
    ASSERT_TRUE(layout) << layout.error();
    this->layout = std::move(layout).value();
    map = BuildMap(scene, this->layout);
    game = scene.CreateObject("GameManager")->AddComponent<GameManager>();
    game->State = GameState::Gameplay;
    spawner = scene.CreateObject("EnemySpawner")->AddComponent<EnemySpawner>();
    spawner->spawnBox = this->layout.spawnBox;
    pooler = scene.CreateObject("ObjectPooler")->AddComponent<ObjectPooler>();
    scene.CreateObject("SpawnerDriver")->AddComponent<SpawnerDriver>();
    for (const std::string& kind : data->dataSpawn.lstEnemyKind) PrefabRegistry::Register(kind, EnemyTemplate(kind));
  }

  void TearDown() override { PrefabRegistry::Clear(); }

  engine::Prefab EnemyTemplate(const std::string& kind) {
    return {kind, [this, kind](engine::Scene& s, engine::Transform* parent) {
              engine::GameObject* o = s.CreateObject(kind + " " + std::to_string(++built[kind]), parent);
              o->AddComponent<LoggingEnemy>()->log = &updates;
              return o;
            }};
  }

  // A day of `waveTime` seconds and `packs` packs of one set of `kind`.
  static DayPlan Plan(int waveTime, int packs, const std::string& kind = "Walker", int packNumb = 1) {
    DayPlan plan;
    plan.day = 3;
    plan.config = WaveConfig{
        .wave = 3, .waveTime = waveTime, .coinWin = 100, .hpMul = 1.5f, .dmgMul = 1.25f, .maxEnemyPack = packs};
    plan.spawnSets = {{false, kind, packNumb}};
    return plan;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Tick(kFrame);
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

  LoggingEnemy* Active(size_t i) const { return static_cast<LoggingEnemy*>(spawner->listActiveEnemy.at(i)); }

  engine::Scene scene{5};
  ActiveScene::Scope active{scene};
  BattlefieldLayout layout;
  DataManager* data = nullptr;
  MapController* map = nullptr;
  GameManager* game = nullptr;
  EnemySpawner* spawner = nullptr;
  ObjectPooler* pooler = nullptr;
  std::map<std::string, int> built;
  std::vector<std::string> updates;
};

}  // namespace gorvo::testing
