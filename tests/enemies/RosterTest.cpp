/*
 * Checks the game's authored enemy data as a whole, by loading the real tables and registering
 * their templates. One test reads the tables for variety, introductions and endless days, and
 * another holds the first five days to a strength a new player can handle. The last one spawns
 * each kind in turn and plays it against a wall until it strikes and dies. A change to the data
 * alone can therefore fail these tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "EnemyScene.h"
#include "data/DataManager.h"
#include "enemies/Boss.h"
#include "enemies/EnemyAttackers.h"
#include "enemies/EnemySpriteController.h"
#include "enemies/GorvoEnemyMover.h"
#include "engine/render/SpriteRenderer.h"
#include "pickups/PickupTemplates.h"

namespace gorvo::testing {
namespace {

// The authored roster, built from its own data and art.
class RosterTest : public EnemyScene {
 protected:
  // The order matters: the tables must load first, since the pickup and enemy templates are built
  // from them. A failed ASSERT here ends the set-up and keeps the test body from running on empty
  // tables.
  void SetUp() override {
    EnemyScene::SetUp();
    engine::Result<DataTables> loaded = DataManager::LoadTables(GORVO_SOURCE_DIR "/assets");
    ASSERT_TRUE(loaded) << loaded.error();
    tables = std::move(loaded).value();
    ASSERT_TRUE(LoadPickupTemplates(GORVO_SOURCE_DIR "/assets", tables.dataSprite));
    RegisterEnemyTemplates(tables.dataEnemy, tables.dataEnemyParts);
    pooler->Init();
  }

  DataTables tables;
};

// What a kind's attack does: the attacker, and for a volley what its bullet does.
std::string AttackOf(const EnemyDef& def, const DataEnemyParts& parts) {
  using A = EEnemyAttacker;
  // Volleys are told apart by the kind of their bullet, looked up by name, while both attackers
  // that blow up on death share one label.
  switch (def.attacker.kind) {
    case A::MeleAttacker:
      return "blow";
    case A::RangeAttacker:
      return std::string(engine::EnumName(parts.bullets.at(def.attacker.bulletPrefabs).kind));
    case A::ExploseAttacker:
      return "suicide blast";
    case A::DeadExploseAttacker:
    case A::EnemyDeadExplose:
      return "blast on death";
  }
  return "";
}

TEST_F(RosterTest, EveryKindOfAttackAndFacingStyleIsUsedAndEachNewKindHasItsOwnDay) {
  std::set<std::string> attacks;
  std::set<EAnimType> styles;
  bool hops = false, flies = false;
  for (const auto& [kind, def] : tables.dataEnemy.dicEnemy) {
    attacks.insert(AttackOf(def, tables.dataEnemyParts));
    styles.insert(def.animType);
    hops = hops || def.hop.has_value();
    flies = flies || def.flyingEnemy;
  }
  EXPECT_EQ(attacks, (std::set<std::string>{"blow", "EnemyBullet", "CurveThrowBullet", "EnemyExploseBullet",
                                            "suicide blast", "blast on death"}));
  // Compared with the enum itself, so a style added there fails the test until some kind uses it.
  EXPECT_EQ(styles.size(), engine::EnumMembers<EAnimType>().size());
  EXPECT_TRUE(hops);
  EXPECT_TRUE(flies);

  // Every kind but the bosses is presented on a day of its own.
  std::vector<std::string> introduced;
  for (const WaveSpawnSet& day : tables.dataSpawn.lstWaveSpawnSet)
    if (!day.introduceEnemy.empty()) introduced.push_back(day.introduceEnemy);
  std::vector<std::string> regular;
  for (const auto& [kind, def] : tables.dataEnemy.dicEnemy)
    if (!def.boss) regular.push_back(kind);
  // Only this list is sorted, so the comparison relies on the enemy table being walked in name
  // order. A kind introduced on two days would appear twice and fail as well.
  std::sort(introduced.begin(), introduced.end());
  EXPECT_EQ(introduced, regular);
  // This empties the list of regular kinds, so it has to come after the comparison. Erasing a name
  // that is already gone, or a boss, does nothing.
  for (const EnemySpawnSet& set : tables.dataSpawn.lstEndlessSpawnSet) std::erase(regular, set.enemy);
  EXPECT_TRUE(regular.empty()) << "every kind comes back in the endless days";
}

// Days 1 to 5 send only the walker and the runner, which the starting weapon handles.
TEST_F(RosterTest, TheFirstDaysStayFairForANewPlayer) {
  // Days count from 1 and the list from 0.
  for (int day = 1; day <= 5; ++day)
    for (const EnemySpawnSet& set : tables.dataSpawn.lstWaveSpawnSet[static_cast<size_t>(day - 1)].lstSpawnSet)
      EXPECT_TRUE(set.enemy == "Walker" || set.enemy == "Runner") << "day " << day << ": " << set.enemy;
  const EnemyDef& walker = *tables.dataEnemy.Find("Walker");
  // The toughest Walker of day 5: base hit points times the largest size squared times the day's
  // multiplier, the same scaling an enemy applies at spawn. At 15 to 25 damage a second, 100 hit
  // points take about 4 to 7 seconds.
  const float hp =
      walker.enemyStats.Hp * walker.bodySizeMax * walker.bodySizeMax * tables.dataWave.GetWaveConfig(5).hpMul;
  EXPECT_LE(hp, 100.0f) << "a few seconds of a starting weapon's 15 to 25 damage a second";
  const auto& firstCheckPoint = tables.dataWave.lstCheckPointConfig.front().dicCheckPointUpgrade;
  const auto weapon = firstCheckPoint.find(EShopEndWaveItemType::Gun_Upgrade);
  EXPECT_TRUE(weapon != firstCheckPoint.end() && weapon->second >= 1) << "a new run starts armed";
}

// Each kind walks (or hops, or flies) to the defended line from 5 above it, strikes it, and
// leaves its death effect when killed; the bosses are built as bosses.
TEST_F(RosterTest, EveryKindMarchesOnTheLineStrikesItAndDies) {
  // The box is 0.6 tall and centred at -0.3, so its top edge lies at y 0, exactly on the line set
  // below.
  RecordingBuilding* wall = AddBuilding("wall", {0, -0.3f}, {12, 0.6f});
  line->barrierY = line->capitalY = 0;
  for (const auto& [kind, def] : tables.dataEnemy.dicEnemy) {
    SCOPED_TRACE(kind);
    // The wall and the effects are shared by all the kinds in the loop, so each is judged by how
    // far the counts rise, not by their totals.
    const int before = wall->hitsTaken();
    const size_t marks = Spawned(def.fxSpawn).size();
    Enemy* e = Helper::SpawnEnemy(*PrefabRegistry::Find(kind), {0, 5, 0}, {});
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Spawned(def.fxSpawn).size(), marks + 1) << "its spawn mark opens where it enters";
    // Checked both ways: a boss definition must build a Boss, and an ordinary one must not. The
    // mover below is held to the hop data likewise.
    EXPECT_EQ(dynamic_cast<Boss*>(e) != nullptr, def.boss);
    EXPECT_EQ(dynamic_cast<GorvoEnemyMover*>(e->mover) != nullptr, def.hop.has_value());
    EXPECT_EQ(e->enemySpriteController->spr->sprite(), def.sprites.run.front.normal[0]);
    // Steps a second at a time and stops at the first strike, so quick kinds cost little and slow
    // ones get up to 12 s to cover the distance.
    for (int second = 0; second < 12 && wall->hitsTaken() == before; ++second) Seconds(1);
    EXPECT_GT(wall->hitsTaken(), before);
    if (e->IsAlive()) {  // the bombers are gone by their own blast
      // Counted right before the kill with no frame in between, so effects of earlier kinds
      // running out cannot disturb the difference of one.
      const size_t effects = Spawned(def.fxDie).size();
      e->TakeDamage(1e6f, 0, nullptr, false, false);
      EXPECT_EQ(Spawned(def.fxDie).size(), effects + 1);
    }
    EXPECT_FALSE(e->IsAlive());
  }
  // Holds only if each kind left the active list when it died, the bombers included.
  EXPECT_TRUE(spawner->listActiveEnemy.empty());
}

}  // namespace
}  // namespace gorvo::testing
