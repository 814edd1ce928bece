#pragma once

#include <gtest/gtest.h>

#include <string>

#include "combat/pooling/ObjectPooler.h"
#include "core/GameManager.h"
#include "core/GamePlayManager.h"
#include "core/TimerSystem.h"
#include "core/common/ActiveScene.h"
#include "core/common/GamePrefs.h"
#include "core/common/PrefabRegistry.h"
#include "data/DataManager.h"
#include "defences/BuildingManager.h"
#include "defences/Capital.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferencesStore.h"
#include "pickups/BossChestDirection.h"
#include "pickups/IngameObject.h"
#include "player/Player.h"
#include "presentation/AudioSourcePoolingObj.h"
#include "presentation/SoundManager.h"
#include "presentation/WeatherController.h"
#include "spawning/EnemySpawner.h"
#include "ui/UIManager.h"

namespace gorvo::testing {

// A field pickup that only remembers being sent to the player.
class FlowPickup : public IngameObject {
 public:
  bool sentToPlayer = false;
  void Recevied(bool) override { sentToPlayer = true; }
};

template <typename T>
engine::Prefab FlowTemplate(const std::string& key) {
  return {key, [](engine::Scene& s, engine::Transform* parent) {
            engine::GameObject* o = s.CreateObject("pickup", parent);
            o->AddComponent<T>();
            return o;
          }};
}

// A battle: a scene with every manager of the game flow, the real authored tables and a fresh
// in-memory preferences store of its own, run past start-up. It holds no Scope: code that calls
// its managers directly makes its scene current (the scene does so itself while it ticks).
class FlowBattle {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  explicit FlowBattle(std::uint64_t seed = 7) : scene(seed) {
    ActiveScene::Scope current(scene);
    SetGamePrefs(&prefs);
    auto add = [this](const char* name) { return scene.CreateObject(name); };
    timers = add("TimerSystem")->AddComponent<TimerSystem>();
    data = add("DataManager")->AddComponent<DataManager>();
    loaded = data->Load(GORVO_SOURCE_DIR "/assets").ok();
    const DataSprite& sprites = data->dataSprite;
    for (const std::string& key : {sprites.coinItemPrfabs, sprites.ingameItemPrefabs, sprites.chestPrefabs})
      PrefabRegistry::Register(key, FlowTemplate<FlowPickup>(key));
    PrefabRegistry::Register(sprites.bossChestDirection, FlowTemplate<BossChestDirection>(sprites.bossChestDirection));
    game = add("GameManager")->AddComponent<GameManager>();
    run = add("GamePlayManager")->AddComponent<GamePlayManager>();
    player = add("Player")->AddComponent<Player>();
    spawner = add("EnemySpawner")->AddComponent<EnemySpawner>();
    buildings = add("BuildingManager")->AddComponent<BuildingManager>();
    capital = add("Capital")->AddComponent<Capital>();
    buildings->capital = capital;
    ui = add("UIManager")->AddComponent<UIManager>();
    weather = add("WeatherController")->AddComponent<WeatherController>();
    pooler = add("ObjectPooler")->AddComponent<ObjectPooler>();
    sound = add("SoundManager")->AddComponent<SoundManager>();
    sound->audioPrefabs = AudioSourceTemplate();
    Frames(5);  // start-up: one manager a frame
  }
  FlowBattle(const FlowBattle&) = delete;
  FlowBattle& operator=(const FlowBattle&) = delete;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Tick(kFrame);
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

  // Counts an event while the battle lives.
  int* Count(const char* event) {
    auto* n = new int(0);
    counters.emplace_back(n);
    scene.events().Subscribe(event, n, [n] { ++*n; });
    return n;
  }

  // Declared first: the scene's context points at it until the scene is gone.
  engine::PreferencesStore prefs{std::filesystem::path(engine::PreferencesStore::kInMemory)};
  engine::Scene scene;
  std::vector<std::unique_ptr<int>> counters;
  bool loaded = false;  // the authored tables
  TimerSystem* timers = nullptr;
  DataManager* data = nullptr;
  GameManager* game = nullptr;
  GamePlayManager* run = nullptr;
  Player* player = nullptr;
  EnemySpawner* spawner = nullptr;
  BuildingManager* buildings = nullptr;
  Capital* capital = nullptr;  // bare: no art, no bar
  UIManager* ui = nullptr;
  WeatherController* weather = nullptr;
  ObjectPooler* pooler = nullptr;
  SoundManager* sound = nullptr;
};

// One battle, current for the whole test.
class GameFlowTest : public ::testing::Test, public FlowBattle {
 public:
  void SetUp() override { ASSERT_TRUE(loaded) << "authored tables load"; }

  ActiveScene::Scope active{scene};
};

}  // namespace gorvo::testing
