/*
 * Checks the tower base class by putting a tower that merely records its shots into a combat scene
 * and stepping time in sixtieths of a second. Once initialised, the tower ticks at a period set by
 * its row's attack speed; a tick with an enemy in range rolls a crit and calls Shot. OnHit turns
 * row, level, player upgrade and crit into a hit on the enemy. The last two tests need no scene
 * and read the damage formula and level table directly.
 */
#include "defences/Tower.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "combat/CombatScene.h"
#include "data/DataTower.h"
#include "defences/TowerScene.h"
#include "engine/scene/GameObject.h"

namespace gorvo {
namespace {

using testing::CaseName;
using testing::LevelRow;
using testing::RecordingEnemy;

// The framework on its own: a tower whose shot only counts, and the crit roll it was made with.
class CountingTower : public Tower {
 public:
  int shots = 0;
  std::vector<bool> crits;
  void Shot() override {
    ++shots;
    crits.push_back(isCrit);
  }
};

class TowerFramework : public testing::CombatScene {
 protected:
  void SetUp() override {
    CombatScene::SetUp();
    player = AddPlayer({50.0f, 50.0f});
  }

  CountingTower* AddTower(const TowerDataConfig& row, int level = 1, engine::Vec2 at = {}) {
    engine::GameObject* o = scene.CreateObject("tower");
    o->transform().SetPosition(at);
    auto* tower = o->AddComponent<CountingTower>();
    tower->InitTower({&row, level});
    return tower;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Tick(1.0 / 60.0);
  }

  testing::RecordingPlayer* player = nullptr;
};

TEST_F(TowerFramework, AttackSpeedTwoTicksEveryHalfSecondTheFirstHalfASecondIn) {
  AddEnemy("walker", {1.0f, 0.0f});
  CountingTower* tower = AddTower(LevelRow(10, 2, 300));

  // Attack speed 2 gives a period of 0.5 s, or 30 frames: ticks fall on frames 30, 60, 90 and 120,
  // hence 1, 2 and 4 shots at the three later checks.
  Frames(29);
  EXPECT_EQ(tower->shots, 0) << "nothing before the first period is over";
  Frames(1);
  EXPECT_EQ(tower->shots, 1) << "the first shot at 0.5 s";
  Frames(30);
  EXPECT_EQ(tower->shots, 2);
  Frames(60);
  EXPECT_EQ(tower->shots, 4);
}

struct RangeCase {
  std::string name;
  float distance;  // of an enemy of radius 0.25 from a tower of range 300 (3 units)
  bool shoots;
};

class TowerRange : public TowerFramework, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(TowerRange, ATickShootsOnlyWithAnEnemyInRange) {
  AddEnemy("walker", {GetParam().distance, 0.0f});
  CountingTower* tower = AddTower(LevelRow(10, 2, 300));
  Frames(30);
  EXPECT_EQ(tower->shots, GetParam().shoots ? 1 : 0);
  EXPECT_EQ(tower->Target() != nullptr, GetParam().shoots);
}

INSTANTIATE_TEST_SUITE_P(Distances, TowerRange,
                         ::testing::Values(RangeCase{"well_inside", 2.0f, true},
                                           RangeCase{"body_over_the_edge", 3.2f, true},
                                           RangeCase{"outside", 3.3f, false}),
                         CaseName<RangeCase>);

TEST_F(TowerFramework, OutsideGameplayTheTicksDoNothingButTheTimerRunsOn) {
  AddEnemy("walker", {1.0f, 0.0f});
  CountingTower* tower = AddTower(LevelRow(10, 2, 300));
  game->State = GameState::Pause;
  // 75 frames are 1.25 s, so the ticks at 0.5 s and 1.0 s pass without a shot and are not made up
  // for. The next falls on frame 90 = 75 + 14 + 1; a timer restarted on resuming would need 30
  // more frames instead of 15.
  Frames(75);
  EXPECT_EQ(tower->shots, 0);
  game->State = GameState::Gameplay;
  Frames(14);
  EXPECT_EQ(tower->shots, 0);
  Frames(1);
  EXPECT_EQ(tower->shots, 1) << "the next tick of the same timer, at 1.5 s";
}

struct CritCase {
  std::string name;
  float critChance;
  // The bounds leave room for chance: 33 percent of 200 is 66 crits expected, and 20 either way is
  // about three standard deviations. Chances of 0 and 100 allow no spread.
  int fewest, most;  // crits among 200 ticks
};

class TowerCrit : public TowerFramework, public ::testing::WithParamInterface<CritCase> {};

TEST_P(TowerCrit, EveryTickRollsAgainst) {
  AddEnemy("walker", {1.0f, 0.0f});
  TowerDataConfig row = LevelRow(10, 10, 300);
  row.critChance = GetParam().critChance;
  CountingTower* tower = AddTower(row);
  // Attack speed 10 ticks every 6 frames, so 1200 frames give the 200 rolls the bounds are set
  // for.
  Frames(20 * 60);
  ASSERT_EQ(tower->shots, 200);
  int crits = 0;
  for (bool crit : tower->crits) crits += crit ? 1 : 0;
  EXPECT_GE(crits, GetParam().fewest);
  EXPECT_LE(crits, GetParam().most);
}

INSTANTIATE_TEST_SUITE_P(Chances, TowerCrit,
                         ::testing::Values(CritCase{"never", 0.0f, 0, 0}, CritCase{"a_third", 33.0f, 46, 86},
                                           CritCase{"always", 100.0f, 200, 200}),
                         CaseName<CritCase>);

struct DamageCase {
  std::string name;
  float damageBase;
  int level;
  float globalUpgrade;
  bool crit;
  float damage;
};

class TowerDamage : public TowerFramework, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(TowerDamage, IsTheLevelsDoublingTimesTheGlobalUpgradeDoubledOnACrit) {
  const DamageCase& c = GetParam();
  player->GlobalDmgUpgrade = c.globalUpgrade;
  TowerDataConfig row = LevelRow(c.damageBase, 1, 300);
  row.pushBack = 3.0f;
  CountingTower* tower = AddTower(row, c.level);
  auto* enemy = AddEnemy("walker", {5.0f, 5.0f});
  // Set by hand, with OnHit called directly and no frame run in between, so no tick can roll
  // isCrit again before the hit.
  tower->isCrit = c.crit;

  tower->OnHit(enemy);

  EXPECT_FLOAT_EQ(tower->Damage(), c.damage);
  ASSERT_EQ(enemy->hitsTaken(), 1);
  EXPECT_FLOAT_EQ(enemy->lastHit().value, c.damage);
  EXPECT_EQ(enemy->lastHit().crit, c.crit);
  EXPECT_FLOAT_EQ(enemy->lastHit().pushBackForce, 3.0f);
  EXPECT_EQ(enemy->lastHit().target.Get(), tower->gameObject()) << "pushed away from the tower";
}

// Damage is base x 2^level x global upgrade, x 2 on a crit: 10 x 8 x 1.2 = 96, or 192 with the
// crit. Level 0 leaves the base as it is.
INSTANTIATE_TEST_SUITE_P(Levels, TowerDamage,
                         ::testing::Values(DamageCase{"level_3", 10, 3, 1.2f, false, 96},
                                           DamageCase{"level_3_crit", 10, 3, 1.2f, true, 192},
                                           DamageCase{"level_1", 6, 1, 1.0f, false, 12},
                                           DamageCase{"level_5", 6, 5, 1.0f, false, 192},
                                           DamageCase{"no_level", 6, 0, 1.0f, false, 6}),
                         CaseName<DamageCase>);

TEST_F(TowerFramework, ADisabledTowerFiresNoMore) {
  AddEnemy("walker", {1.0f, 0.0f});
  CountingTower* tower = AddTower(LevelRow(10, 2, 300));
  Frames(30);
  ASSERT_EQ(tower->shots, 1);
  // Deactivating ends the timer for good, and activating the object again starts no new one. The
  // enemy is still in range, so a running timer would add four shots in the 120 frames.
  tower->gameObject()->SetActive(false);
  EXPECT_EQ(tower->disposables.activeCount(), 0u);
  tower->gameObject()->SetActive(true);
  Frames(120);
  EXPECT_EQ(tower->shots, 1);
}

TEST(TowerLevels, DamageDoublesWithEveryLevel) {
  TowerDataConfig row;
  row.damageBase = 7.0f;
  EXPECT_FLOAT_EQ(row.GetDamage(0), 7.0f);
  EXPECT_FLOAT_EQ(row.GetDamage(1), 14.0f);
  EXPECT_FLOAT_EQ(row.GetDamage(2), 28.0f);
  EXPECT_FLOAT_EQ(row.GetDamage(6), 448.0f);
  // 2^100000 is far beyond a float, so plain doubling would give infinity here.
  EXPECT_TRUE(std::isfinite(row.GetDamage(100000))) << "a run's levels never overflow the damage";
}

TEST(TowerLevels, ALevelBeyondTheTableFiresWithTheLastRow) {
  DataTower table;
  TowerKindDef& kind = table.dicTower[ETowerType::Gun_Tower];
  kind.levels[1] = LevelRow(6, 2, 500);
  kind.levels[2] = LevelRow(6, 3, 550);

  ASSERT_NE(table.GetDataConfig(ETowerType::Gun_Tower, 2), nullptr);
  EXPECT_FLOAT_EQ(table.GetDataConfig(ETowerType::Gun_Tower, 1)->attackSpeed, 2.0f);
  EXPECT_FLOAT_EQ(table.GetDataConfig(ETowerType::Gun_Tower, 2)->range, 550.0f);
  // Comparing pointers shows that level 9 gets the very row of level 2, and level 0 that of level
  // 1. A kind without rows gives null instead of a fallback.
  EXPECT_EQ(table.GetDataConfig(ETowerType::Gun_Tower, 9), table.GetDataConfig(ETowerType::Gun_Tower, 2));
  EXPECT_EQ(table.GetDataConfig(ETowerType::Gun_Tower, 0), table.GetDataConfig(ETowerType::Gun_Tower, 1));
  EXPECT_EQ(table.GetDataConfig(ETowerType::Ice_Tower, 1), nullptr);
  EXPECT_EQ(table.GetDataConfig(ETowerType::None, 1), nullptr);
}

}  // namespace
}  // namespace gorvo
