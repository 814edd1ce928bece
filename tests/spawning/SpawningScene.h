#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "combat/pooling/ObjectPooler.h"
#include "core/GameManager.h"
#include "core/common/ActiveScene.h"
#include "core/common/PrefabRegistry.h"
#include "data/DataManager.h"
#include "data/DayPlan.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAttacker.h"
#include "enemies/EnemyTemplates.h"
#include "engine/physics/PhysicsLayersLoader.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "pickups/PickupTemplates.h"
#include "presentation/BattlefieldLayout.h"
#include "presentation/MapController.h"
#include "spawning/EnemySpawner.h"

namespace gorvo::testing {

// Stands in for a kind's attacker: records the enemies' steps (the attacker steps last) in a
// log the test reads, and runs a test's hook during its enemy's step.
class LoggingAttacker : public EnemyAttacker {
 public:
  std::vector<std::string>* log = nullptr;
  std::function<void()> duringUpdate;

  void OnUpdate(float) override {
    if (log) log->push_back(Owner->gameObject()->name());
    if (duringUpdate) duringUpdate();
  }
  void ExcuteSkill() override {}
};

// Steps the spawner every frame, as the timer system does.
class SpawnerDriver : public engine::Component {
 protected:
  void Update() override {
    if (EnemySpawner* spawner = EnemySpawner::Instance()) spawner->OnUpdate(scene().clock().deltaTime());
  }
};

// A battle scene with the game flow's state, the spawner, the pool, the authored map and the
// authored roster's templates, each kind's attacker replaced by a LoggingAttacker. Enemies are
// named "<kind> <n>" in the order they are first built.
class SpawningScene : public ::testing::Test {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    auto layers = engine::LoadPhysicsLayers(GORVO_SOURCE_DIR "/assets");
    ASSERT_TRUE(layers) << layers.error();
    scene.physics().SetLayers(std::move(layers).value());
    data = scene.CreateObject("DataManager")->AddComponent<DataManager>();
    ASSERT_TRUE(data->Load(GORVO_SOURCE_DIR "/assets")) << "authored tables load";
    ASSERT_TRUE(LoadPickupTemplates(GORVO_SOURCE_DIR "/assets", data->dataSprite));
    RegisterEnemyTemplates(data->dataEnemy, data->dataEnemyParts);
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
    for (const auto& [kind, def] : data->dataEnemy.dicEnemy) PrefabRegistry::Register(kind, Logging(kind));
  }

  void TearDown() override { PrefabRegistry::Clear(); }

  // The registered template of `kind`, its attacker swapped for a LoggingAttacker.
  engine::Prefab Logging(const std::string& kind) {
    return {kind, [this, kind, real = *PrefabRegistry::Find(kind)](engine::Scene& s, engine::Transform* parent) {
              engine::GameObject* o = real.build(s, parent);
              o->SetName(kind + " " + std::to_string(++built[kind]));
              auto* enemy = o->GetComponent<Enemy>();
              auto* attacker = enemy->AddPart<LoggingAttacker>();
              attacker->log = &updates;
              enemy->attacker = attacker;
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

  Enemy* Active(size_t i) const { return spawner->listActiveEnemy.at(i); }
  LoggingAttacker* AttackerOf(size_t i) const { return static_cast<LoggingAttacker*>(Active(i)->attacker); }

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
