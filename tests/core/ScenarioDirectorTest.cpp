/*
 * Stages one small scenario in a full battle scene and follows it along the clock. SetUp loads the
 * authored assets, builds the scene from them and hands both the scenario and the battle to the
 * director, which waits for the managers to start before it opens the day. The single test then
 * checks the field as first set up, and after that steps to moments between the timed entries,
 * reading the pools, the spawner and the run. The steps build on one another, so their order
 * matters.
 */
#include "core/ScenarioDirector.h"

#include <gtest/gtest.h>

#include "combat/pooling/ObjectPooler.h"
#include "core/BattleScene.h"
#include "core/GameAssets.h"
#include "core/GameManager.h"
#include "core/GamePlayManager.h"
#include "core/common/ActiveScene.h"
#include "core/common/PrefabRegistry.h"
#include "data/AssetsCopy.h"
#include "defences/Barrier.h"
#include "defences/BuildingManager.h"
#include "defences/Capital.h"
#include "defences/Tower.h"
#include "defences/TowerBaseGround.h"
#include "defences/TowerSlotRow.h"
#include "defences/Trap.h"
#include "enemies/Enemy.h"
#include "engine/scene/Scene.h"
#include "spawning/EnemySpawner.h"
#include "spawning/EnemyWarning.h"

namespace gorvo {
namespace {

// Day 5 with one barrier, two traps and a bomb tower: a Walker at once, three Runners at 2 s that die a second later, and a
// zone the Walker casts at 0.5 s with a second of telegraph.
Scenario Staged() {
  Scenario s;
  s.name = "staged";
  s.day = 5;
  s.barriers = 1;
  s.traps = 2;
  // Keyed by slot number counted from 1, so 3 is lstTowerSlot[2]; the 2 is the tower's level.
  s.towers = {{3, {ETowerType::Bomb_Tower, 2}}};
  // Order matters here: a zone names its caster by position in this list, so the Walker is entry 1
  // although it arrives first.
  s.enemies = {{.kind = "Runner", .placed = true, .at = {-2, 6}, .count = 3, .after = 2, .dieAfter = 1},
               {.kind = "Walker", .placed = true, .at = {0, 5}}};
  // Shows at 0.5 s and strikes 1 s later, at 1.5 s.
  s.zones = {{.templateKey = "ZoneCircle", .caster = 1, .at = {0, -6}, .after = 0.5f, .delay = 1}};
  return s;
}

// The scene is declared first because active refers to it, and members are destroyed in reverse
// order, so the scene outlives both active and the assets and battle built around it.
class ScenarioDirectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto loaded = LoadGameAssets(testing::AssetsCopy::Authored());
    ASSERT_TRUE(loaded) << loaded.error();
    assets = std::move(loaded).value();
    battle = BuildBattleScene(scene, assets);
    director = scene.CreateObject("ScenarioDirector")->AddComponent<ScenarioDirector>(Staged(), battle);
  }
  void TearDown() override { PrefabRegistry::Clear(); }

  // From the first frame, which starts the managers' start-up.
  void Until(double seconds) {
    while (scene.clock().time() < seconds - 1e-9) scene.Tick(1.0 / 60.0);
  }
  // The pool has no entry for the key until a zone has been made, so a failed lookup counts as 0.
  // Using find keeps the check from adding an empty entry.
  size_t Zones() {
    auto it = battle.pooler->poolingDict.find("ZoneCircle");
    return it == battle.pooler->poolingDict.end() ? 0 : it->second.activeList.size();
  }

  engine::Scene scene{9};
  ActiveScene::Scope active{scene};
  GameAssets assets;
  BattleScene battle;
  ScenarioDirector* director = nullptr;
};

TEST_F(ScenarioDirectorTest, OpensTheDayWithItsBarriersThenBringsEachEntryAtItsTime) {
  scene.Tick(1.0 / 60.0);
  EXPECT_FALSE(director->staged()) << "not before the managers have started up";
  Until(0.25);
  ASSERT_TRUE(director->staged());
  EXPECT_EQ(battle.run->CurrentWave(), 5);
  EXPECT_EQ(battle.game->State, GameState::Gameplay);
  const auto& barriers = battle.buildings->lstBarrier;
  // The scene places three barriers and four traps whatever the scenario asks for; the counts in
  // it decide how many from the front of each list are switched on.
  ASSERT_EQ(barriers.size(), 3u);
  EXPECT_TRUE(barriers[0]->isAlive);
  EXPECT_FALSE(barriers[1]->gameObject()->activeSelf()) << "only the bought barrier stands";
  EXPECT_FALSE(barriers[2]->isAlive);
  const IngameData& record = *battle.run->IngameData();
  EXPECT_EQ(record.Bought(EShopEndWaveItemType::Unlock_Trap), 2);
  EXPECT_EQ(record.dicUsedTower.at(3), ETowerType::Bomb_Tower);
  EXPECT_EQ(record.dicOwnedTower.at(ETowerType::Bomb_Tower), 2);
  const auto& traps = battle.buildings->lstTrap;
  ASSERT_EQ(traps.size(), 4u);
  EXPECT_TRUE(traps[1]->gameObject()->activeSelf());
  EXPECT_FALSE(traps[2]->gameObject()->activeSelf()) << "only the two bought traps strike";
  ASSERT_NE(battle.towerSlots, nullptr);
  const Tower* bomb = battle.towerSlots->lstTowerSlot[2]->CurrentTower();
  ASSERT_NE(bomb, nullptr) << "the run owns the bomb tower and placed it on slot 3";
  EXPECT_EQ(bomb->towerType, ETowerType::Bomb_Tower);
  EXPECT_FLOAT_EQ(bomb->damge, bomb->config.damageBase * 4.0f) << "level 2";
  EXPECT_EQ(battle.towerSlots->lstTowerSlot[0]->CurrentTower(), nullptr);
  const Capital* capital = battle.buildings->capital.Get();
  ASSERT_NE(capital, nullptr);
  EXPECT_TRUE(capital->IsAlive());
  EXPECT_EQ(capital->CurrentHP(), assets.tables.dataTower.startCapitalHp);
  EXPECT_EQ(capital->enemyWarning.Get(), battle.warning) << "the Capital's hits point the warning";
  // The director is at work by now, yet only the entry without a delay has arrived.
  EXPECT_EQ(battle.spawner->CurrentEnemy(), 1) << "the Walker at once; the Runners come later";
  EXPECT_EQ(battle.spawner->listActiveEnemy[0]->poolingKey, "Walker");

  // The checks from here on fall at least a quarter of a second after the change they look for,
  // which leaves room for the start-up frames.
  Until(1.0);
  EXPECT_EQ(Zones(), 1u) << "telegraphed since 0.5 s";
  Until(1.75);
  EXPECT_EQ(Zones(), 0u) << "struck at 1.5 s";
  Until(2.5);
  // One Walker and the three Runners of 2 s. They die at 3 s, which leaves 1 on the field and 3
  // kills in the run.
  EXPECT_EQ(battle.spawner->CurrentEnemy(), 4);
  Until(3.5);
  EXPECT_EQ(battle.spawner->CurrentEnemy(), 1);
  EXPECT_EQ(battle.run->CurrentKill(), 3) << "dieAfter is a death like a kill";
  Until(12.0);
  EXPECT_EQ(battle.spawner->packsReleased(), 0) << "without runDay the day's own packs stay away";
}

}  // namespace
}  // namespace gorvo
