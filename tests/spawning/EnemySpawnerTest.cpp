/*
 * Drives EnemySpawner through whole days in the SpawningScene fixture and checks when packs come,
 * where enemies appear, and how a day or a game ends. Tests start a wave from a plan, then let
 * frames pass; the fixture's driver steps the spawner on each of them. Plan(61, 20) spreads 20
 * packs over the 60 s before the day's last second, one every 3 s, and several counts rest on
 * that. EndWave only marks that time is up, while EndGame empties the field.
 */
#include "spawning/EnemySpawner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "SpawningScene.h"
#include "core/common/Constant.h"

namespace gorvo::testing {
namespace {

using EnemySpawnerTest = SpawningScene;

TEST_F(EnemySpawnerTest, PacksComeAtEvenIntervalsTheLastOneASecondBeforeTheDayEnds) {
  spawner->StartWave(Plan(61, 20));
  // Each pack is looked for half a second after it is due: the timer wheel and the 1/60 s
  // frames may put it a frame either side of its second.
  for (int second = 0; second <= 60; ++second) {
    // The first step is half a second and the rest are whole ones, so checks fall at 0.5, 1.5, 2.5
    // s and so on. At 3.5 s one pack is out, at 60.5 s all 20.
    Seconds(second == 0 ? 0.5 : 1.0);
    ASSERT_EQ(spawner->packsReleased(), second / 3) << "at " << second << ".5 s";
  }
  EXPECT_EQ(spawner->CurrentEnemy(), 20) << "one Walker a pack, none gone";
  spawner->EndWave();  // the game manager's tick at the end of the day
  Seconds(10);
  EXPECT_EQ(spawner->packsReleased(), 20);
}

TEST_F(EnemySpawnerTest, PackMembersEachTakeTheirOwnPointInsideTheSpawnBox) {
  spawner->StartWave(Plan(61, 20, "Runner", 10));
  for (int pack = 0; pack < 20; ++pack) spawner->WaveSpawnPack();  // where they appear, before they move
  ASSERT_EQ(spawner->CurrentEnemy(), 200);
  std::set<std::pair<float, float>> points;
  // Starts inside out, lo high and hi low, so the first enemy sets both corners.
  engine::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (const Enemy* e : spawner->listActiveEnemy) {
    const engine::Vec3 p = e->transform().position();
    EXPECT_TRUE(layout.spawnBox.Contains(p.xy())) << p.x << ", " << p.y;
    EXPECT_EQ(p.z, 0.0f);
    points.insert({p.x, p.y});
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  EXPECT_EQ(points.size(), 200u) << "no two members share a point";
  // The whole box is used, not its centre or a half of it.
  EXPECT_GT(hi.x - lo.x, 0.9f * layout.spawnBox.size.x);
  EXPECT_GT(hi.y - lo.y, 0.9f * layout.spawnBox.size.y);
}

TEST_F(EnemySpawnerTest, APackAroundAPointScattersWithItsSizeAndStaysOnTheMap) {
  const LayoutBox& mapBox = layout.mapBox;
  // Half a metre in from the right and bottom borders, so those are the two edges that a scattered
  // member is most likely to cross.
  const engine::Vec3 corner{mapBox.Max().x - 0.5f, mapBox.Min().y + 0.5f, 0.0f};
  spawner->SpawnPackEnemy("Walker", corner, 12);
  ASSERT_EQ(spawner->CurrentEnemy(), 12);
  int clamped = 0;
  for (const Enemy* e : spawner->listActiveEnemy) {
    const engine::Vec2 p = e->transform().position().xy();
    EXPECT_TRUE(mapBox.Contains(p)) << p.x << ", " << p.y;
    // The scatter radius is half a metre per member, 6 m for 12. Pulling a member back to the
    // border only brings it nearer to the corner point, so the bound still holds.
    EXPECT_LE((p - corner.xy()).Magnitude(), 12 * 0.5f + 1e-4f);
    // Exact comparison is meant: a member that was pulled back lies on the border value itself.
    if (p.x == mapBox.Max().x || p.y == mapBox.Min().y) ++clamped;
  }
  EXPECT_GT(clamped, 0) << "a pack of 12 in a corner spills over the border and is pulled back";
}

TEST_F(EnemySpawnerTest, EveryEnemyStartsItsLifeWithTheDaysMultipliers) {
  spawner->StartWave(Plan(40, 10));
  // Spawned after StartWave, so it takes the same day's multipliers as pack members. Its position
  // is checked before any frame runs, since it moves afterwards.
  Enemy* single = spawner->SpawnEnemy("Brute", {1.0f, 2.0f, 0.0f});
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(single->transform().position(), engine::Vec3(1.0f, 2.0f, 0.0f));
  // Ten packs over 39 s come 3.9 s apart, so at 4.5 s one Walker has joined the Brute.
  Seconds(4.5);
  ASSERT_EQ(spawner->CurrentEnemy(), 2);
  for (const Enemy* e : spawner->listActiveEnemy) {
    EXPECT_FLOAT_EQ(e->day.hpMul, 1.5f);
    EXPECT_FLOAT_EQ(e->day.dmgMul, 1.25f);
    EXPECT_TRUE(e->IsAlive());
  }
  EXPECT_EQ(single->transform().parent(), &spawner->transform());
  EXPECT_EQ(spawner->SpawnEnemy("Ghost", {}), nullptr) << "a kind without a template spawns nothing";
}

TEST_F(EnemySpawnerTest, ABossDayBringsOneBossWithItsBossPack) {
  DayPlan plan = Plan(61, 20);
  plan.bossPack = 10;
  spawner->StartWave(plan);
  const auto bosses = [&] {
    return std::count_if(spawner->listActiveEnemy.begin(), spawner->listActiveEnemy.end(), [&](const Enemy* e) {
      return std::ranges::count(data->dataSpawn.lstBoss, e->poolingKey) > 0;
    });
  };
  Seconds(29.5);
  EXPECT_EQ(bosses(), 0);
  Seconds(1);
  ASSERT_EQ(bosses(), 1) << "with the tenth pack, at 30 s";
  // Enemies are listed in spawn order, so the last entry is the boss only because it is added
  // after the members of its pack.
  const Enemy* boss = spawner->listActiveEnemy.back();
  EXPECT_TRUE(layout.mapBox.Contains(boss->transform().position().xy()));
  Seconds(30);
  EXPECT_EQ(bosses(), 1) << "one boss a day";

  // The first day's boss is still on the field at this point. The count of 0 below therefore needs
  // it to be gone as well as no new one to come.
  spawner->StartWave(Plan(61, 20));
  Seconds(60.5);
  EXPECT_EQ(bosses(), 0) << "a day without a boss pack";
}

TEST_F(EnemySpawnerTest, TheDayClearsOnlyOnceTimeIsUpAndTheFieldIsEmpty) {
  int cleared = 0;
  scene.events().Subscribe(Constant::DAY_CLEARED, this, [&] { ++cleared; });
  // Three packs over 9 s come at 3, 6 and 9 s, so all three Walkers are out by 9.5 s.
  spawner->StartWave(Plan(10, 3));
  Seconds(9.5);
  ASSERT_EQ(spawner->CurrentEnemy(), 3);
  EXPECT_EQ(cleared, 0) << "the packs alone do not end the day";

  spawner->EndWave();
  Seconds(120);
  EXPECT_EQ(cleared, 0) << "not while any enemy remains";
  // An enemy leaves the active list as it dies, so asking for index 0 again reaches the next one.
  Active(0)->Die();
  Active(0)->Die();
  Frames(1);
  EXPECT_EQ(cleared, 0);
  Active(0)->Die();
  Frames(1);
  EXPECT_EQ(cleared, 1) << "the first frame with the field clear";
  game->State = GameState::Pause;  // what the end-of-day sequence does at once
  Frames(60);
  EXPECT_EQ(cleared, 1);
}

TEST_F(EnemySpawnerTest, EndGameTakesEveryEnemyOffTheFieldWithoutAKill) {
  int deaths = 0;
  scene.events().Subscribe(Constant::ENEMY_DIED, this, [&] { ++deaths; });
  spawner->StartWave(Plan(61, 20, "Walker", 5));
  Seconds(30.5);
  // A copy, because EndGame empties the spawner's list. The pointers remain good, as the enemies
  // go back to their pool.
  std::vector<Enemy*> onField = spawner->listActiveEnemy;
  ASSERT_EQ(onField.size(), 50u);

  spawner->EndGame();
  EXPECT_EQ(spawner->CurrentEnemy(), 0);
  EXPECT_EQ(deaths, 0);
  for (const Enemy* e : onField) {
    EXPECT_FALSE(e->InActiveList()) << "back in the pool";
    EXPECT_FALSE(e->gameObject()->activeSelf());
  }
  // Runs past the 61 s of the day, so any pack still scheduled would have been released.
  Seconds(40);
  EXPECT_EQ(spawner->packsReleased(), 10) << "no pack after the end";
  EXPECT_EQ(spawner->CurrentEnemy(), 0);
}

TEST_F(EnemySpawnerTest, EveryEnemyStepsOnceAFrameInSpawnOrder) {
  for (float x : {-2.0f, 0.0f, 2.0f}) spawner->SpawnEnemy("Walker", {x, 0.0f, 0.0f});
  Frames(1);
  EXPECT_EQ(updates, (std::vector<std::string>{"Walker 1", "Walker 2", "Walker 3"}));

  // The first takes the second off the field and calls in a fourth during its own step.
  Enemy* second = Active(1);
  bool done = false;
  // The hook runs after its enemy has logged its step, and done limits it to one frame. The list
  // thus shrinks and grows while it is being walked: Walker 3 must not be skipped, and the Runner
  // must not step yet.
  AttackerOf(0)->duringUpdate = [&] {
    if (std::exchange(done, true)) return;
    second->Despawn();
    spawner->SpawnEnemy("Runner", {});
  };
  updates.clear();
  Frames(1);
  EXPECT_EQ(updates, (std::vector<std::string>{"Walker 1", "Walker 3"})) << "the newcomer waits a frame";
  updates.clear();
  Frames(1);
  EXPECT_EQ(updates, (std::vector<std::string>{"Walker 1", "Walker 3", "Runner 1"}));
}

TEST_F(EnemySpawnerTest, DamageToAllStrikesEachEnemyOnTheFieldOnce) {
  for (int i = 0; i < 4; ++i) spawner->SpawnEnemy("Walker", {static_cast<float>(i), 0.0f, 0.0f});
  // Two enemies that die from 2 damage stand before two that survive it. If a death shifted the
  // list under the loop, the neighbour would be missed and hits would stay below 4.
  Active(0)->currentHp = 1.0f;
  Active(2)->currentHp = 1.0f;
  int hits = 0;
  for (size_t i = 0; i < 4; ++i) Active(i)->OnTakeDamage.Add(this, [&] { ++hits; });
  spawner->DealDamageToAllEnemy(2.0f);
  EXPECT_EQ(hits, 4);
  ASSERT_EQ(spawner->CurrentEnemy(), 2) << "the two it kills leave on the way";
  for (size_t i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(Active(i)->maxHp - Active(i)->currentHp, 2.0f);
}

}  // namespace
}  // namespace gorvo::testing
