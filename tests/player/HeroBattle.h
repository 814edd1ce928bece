#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StickFinger.h"
#include "combat/pooling/ObjectPooler.h"
#include "core/BattleScene.h"
#include "core/GameAssets.h"
#include "core/GameManager.h"
#include "core/GamePlayManager.h"
#include "core/TimerSystem.h"
#include "core/common/ActiveScene.h"
#include "core/common/Constant.h"
#include "core/common/PrefabRegistry.h"
#include "data/AssetsCopy.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"
#include "spawning/EnemySpawner.h"

namespace gorvo::testing {

// The battle scene as the game builds it (authored assets, the real hero and joystick), past
// the managers' start-up, current for the whole test. StartDay opens a run on day 1 with no
// packs coming, so only what a test puts on the field meets the hero.
class HeroBattle : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  static void SetUpTestSuite() {
    auto loaded = LoadGameAssets(AssetsCopy::Authored());
    ASSERT_TRUE(loaded) << loaded.error();
    assets_ = std::make_unique<GameAssets>(std::move(loaded).value());
  }
  static void TearDownTestSuite() { assets_.reset(); }

  void SetUp() override {
    ASSERT_TRUE(assets_);
    battle = BuildBattleScene(scene, *assets_);
    player = battle.player;
    while (!battle.timers->startedUp()) Frames(1);
  }
  void TearDown() override { PrefabRegistry::Clear(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Tick(kFrame);
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

  // Day 1 in play, the hero at `hp` of 100 hit points.
  void StartDay(float hp = 100.0f) {
    battle.game->StartGame();
    battle.spawner->spawnDispose.Dispose();
    SetHp(hp, 100.0f);
  }
  void SetHp(float current, float max) {
    battle.run->IngameData()->playerMaxHp = max;
    battle.run->IngameData()->playerCurrentHp = current;
  }

  // What a pool of `key` has handed out and not taken back.
  std::vector<PoolingObject*> Active(const std::string& key) const {
    std::vector<PoolingObject*> out;
    if (auto it = battle.pooler->poolingDict.find(key); it != battle.pooler->poolingDict.end())
      for (PoolingObject* o : it->second.activeList) out.push_back(o);
    return out;
  }

  // A finger on the battle's joystick.
  StickFinger Finger() const { return {*battle.joystick, *battle.canvas}; }

  static inline std::unique_ptr<GameAssets> assets_;
  engine::Scene scene{5};
  ActiveScene::Scope active{scene};
  BattleScene battle;
  Player* player = nullptr;
};

}  // namespace gorvo::testing
