#include "enemies/EnemyAttackers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EnemyScene.h"
#include "enemies/CurveThrowBullet.h"
#include "enemies/EnemyBullet.h"

namespace gorvo::testing {
namespace {

using engine::Vec2;
using engine::Vec3;
using A = EEnemyAttacker;

// Enemies are not stepped, so they attack only when a test asks. The enemy stands at the origin, the
// player 2 below, a barrier (on the enemies' strike layer) 2 to the right and a building on
// the buildings' own layer 2 to the left; strikes of radius 2.2 reach the first two.
class AttackerTest : public EnemyScene {
 protected:
  void SetUp() override {
    EnemyScene::SetUp();
    driver->SetEnabled(false);
    player->transform().SetPosition({0, -2});
    barrier = AddBuilding("barrier", {2.5f, 0}, {1, 1});
    house = AddBuilding("house", {-2.5f, 0}, {1, 1}, Constant::LAYER_Building);
    PrefabRegistry::Register("Spit", EnemyBulletTemplate("Spit", SpitDef()));
    scene.physics().SyncTransforms();  // the strikes query at once
  }

  static EnemyBulletDef SpitDef() {
    EnemyBulletDef b;
    b.radius = 0.15f;
    return b;
  }
  // A Grunt with the attacker kind, reach 2.2 and a chase range that sees the player.
  static EnemyDef Armed(A kind) {
    EnemyDef def = Grunt();
    def.enemyStats.Skills = {.skillDamage = 10, .skillBulletSpeed = 8, .skillRange = 2.2f};
    def.enemyStats.chaseRange = 6;
    def.attacker.kind = kind;
    def.attacker.bulletPrefabs = "Spit";
    def.attacker.firePos = {FirePointDef{}};
    def.attacker.exploseRange = 4.4f;
    return def;
  }
  // Every bullet of `key` handed out now.
  std::vector<EnemyBullet*> Bullets(const std::string& key) {
    std::vector<EnemyBullet*> out;
    for (PoolingObject* o : Spawned(key)) out.push_back(static_cast<EnemyBullet*>(o));
    return out;
  }

  RecordingBuilding* barrier = nullptr;
  RecordingBuilding* house = nullptr;
};

struct AttackCase {
  const char* name;
  A kind;
  bool killedFirst;  // the player's weapons kill it instead of it attacking
  int playerHits;
  bool barrierHit, houseHit;
  bool survives;
};

class EachAttacker : public AttackerTest, public ::testing::WithParamInterface<AttackCase> {};

TEST_P(EachAttacker, StrikesThePlayerAndTheBuildingsOnlyThroughTheirHits) {
  const AttackCase& c = GetParam();
  Enemy* e = Spawn(Armed(c.kind), {0, 0}, {.hpMul = 1, .dmgMul = 1.5f});
  if (c.killedFirst)
    e->TakeDamage(1000, 0, nullptr, false, false);
  else
    e->attacker->ExcuteSkill();
  Seconds(0.5);  // time for a bullet to fly
  EXPECT_EQ(player->hitsTaken(), c.playerHits);
  EXPECT_FLOAT_EQ(player->damageTaken(), 15.0f * static_cast<float>(c.playerHits)) << "damage x the day's 1.5";
  EXPECT_EQ(barrier->hitsTaken(), c.barrierHit ? 1 : 0);
  if (c.barrierHit) {
    EXPECT_EQ(barrier->lastHitPos(), Vec2(2, 0)) << "struck at its point nearest to the blast";
  }
  EXPECT_EQ(house->hitsTaken(), c.houseHit ? 1 : 0);
  EXPECT_EQ(e->IsAlive(), c.survives);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EachAttacker,
    ::testing::Values(
        AttackCase{"melee", A::MeleAttacker, false, 1, true, false, true},
        AttackCase{"volley", A::RangeAttacker, false, 1, false, false, true},
        AttackCase{"suicide_blast", A::ExploseAttacker, false, 1, true, false, false},
        AttackCase{"a_bomber_shot_first_does_not_blow_up", A::ExploseAttacker, true, 0, false, false, false},
        AttackCase{"death_blast_by_its_attack", A::DeadExploseAttacker, false, 1, true, false, false},
        AttackCase{"death_blast_when_shot", A::DeadExploseAttacker, true, 1, true, false, false},
        AttackCase{"wide_death_blast_reaches_the_buildings_layer", A::EnemyDeadExplose, true, 1, true, true, false}),
    CaseName<AttackCase>);

TEST_F(AttackerTest, AVolleyLeavesAlongTheAimAtTheDefendedLineFirst) {
  Enemy* e = Spawn(Armed(A::RangeAttacker), {0, 0});
  line->barrierY = -1.5f;  // in reach, so the volley goes down, not at the player on the right
  player->transform().SetPosition({1.5f, 0});
  scene.physics().SyncTransforms();
  RecordingBuilding* wall = AddBuilding("wall", {0, -3}, {4, 0.5f});
  e->attacker->ExcuteSkill();
  Seconds(0.5);
  EXPECT_EQ(wall->hitsTaken(), 1);
  EXPECT_EQ(player->hitsTaken(), 0);
}

struct FlightCase {
  const char* name;
  bool piercing, stay;
  int playerHits;
  Vec2 endsAt;  // where the bullet is when it goes back to the pool, or where it stays
  bool ended;
};

class BulletFlight : public AttackerTest, public ::testing::WithParamInterface<FlightCase> {};

// Range 4, speed 8: a straight bullet flies 8 units in 1 s. The player stands 2 below.
TEST_P(BulletFlight, FliesTwiceTheRangeAndEndsOnTheFirstHitUnlessItPierces) {
  const FlightCase& c = GetParam();
  EnemyBulletDef bullet = SpitDef();
  bullet.piecring = c.piercing;
  bullet.stay = c.stay;
  PrefabRegistry::Register("Spit", EnemyBulletTemplate("Spit", bullet));
  EnemyDef def = Armed(A::RangeAttacker);
  def.enemyStats.Skills.skillRange = 4;
  Enemy* e = Spawn(def, {0, 0});
  e->attacker->ExcuteSkill();
  std::vector<EnemyBullet*> shot = Bullets("Spit");
  ASSERT_EQ(shot.size(), 1u);
  EnemyBullet* b = shot[0];
  Seconds(1.5);
  EXPECT_EQ(player->hitsTaken(), c.playerHits);
  EXPECT_EQ(b->InFreeList(), c.ended);
  EXPECT_NEAR(b->transform().position().x, c.endsAt.x, 1e-3f);
  EXPECT_NEAR(b->transform().position().y, c.endsAt.y, 0.15f);
}

INSTANTIATE_TEST_SUITE_P(Bullets, BulletFlight,
                         ::testing::Values(FlightCase{"ends_on_the_player", false, false, 1, {0, -1.5f}, true},
                                           FlightCase{"pierces_and_flies_on", true, false, 1, {0, -8}, true},
                                           FlightCase{"stays_where_it_was_shot", false, true, 0, {0, 0}, false}),
                         CaseName<FlightCase>);

TEST_F(AttackerTest, ALobLandsWhereItWasAimedAndBurstsThere) {
  EnemyBulletDef rock;
  rock.kind = EEnemyBulletClass::CurveThrowBullet;
  rock.radius = 0.15f;
  rock.exploseRadius = 1.2f;
  rock.highToss = 2;
  PrefabRegistry::Register("Rock", EnemyBulletTemplate("Rock", rock));
  EnemyDef def = Armed(A::RangeAttacker);
  def.enemyStats.Skills = {.skillDamage = 10, .skillBulletSpeed = 6, .skillRange = 4};
  def.attacker.bulletPrefabs = "Rock";
  Enemy* e = Spawn(def, {0, 0}, {}, "Lobber");
  // Nobody in chase range: the aim is straight down, and the rock lands 0.75 x 4 = 3 below in
  // 0.5 s. The wall's top is out of the rock's own reach there, inside its burst.
  player->transform().SetPosition({0, 50});
  RecordingBuilding* wall = AddBuilding("wall", {0, -4}, {2, 1});
  e->attacker->ExcuteSkill();
  std::vector<EnemyBullet*> shot = Bullets("Rock");
  ASSERT_EQ(shot.size(), 1u);
  auto* lob = static_cast<CurveThrowBullet*>(shot[0]);
  Seconds(0.25);
  EXPECT_NEAR(lob->icon->transform().localPosition().y, 2, 0.1f) << "at the top of the lob halfway";
  EXPECT_EQ(wall->hitsTaken(), 0);
  Seconds(0.3);
  EXPECT_TRUE(lob->InFreeList());
  EXPECT_NEAR(lob->transform().position().x, 0, 1e-4f);
  EXPECT_NEAR(lob->transform().position().y, -3, 1e-4f);
  EXPECT_EQ(wall->hitsTaken(), 1);
  EXPECT_NEAR(wall->lastHitPos().x, 0, 1e-4f);
  EXPECT_NEAR(wall->lastHitPos().y, -3.5f, 1e-4f);
}

TEST_F(AttackerTest, ABurstingBulletStrikesAroundWhatItTouches) {
  EnemyBulletDef orb = SpitDef();
  orb.kind = EEnemyBulletClass::EnemyExploseBullet;
  orb.exploseRadius = 1.5f;
  PrefabRegistry::Register("Orb", EnemyBulletTemplate("Orb", orb));
  EnemyDef def = Armed(A::RangeAttacker);
  def.attacker.bulletPrefabs = "Orb";
  Enemy* e = Spawn(def, {0, 0}, {}, "Brood");
  RecordingBuilding* nearPlayer = AddBuilding("near", {1, -2}, {0.5f, 0.5f});
  e->attacker->ExcuteSkill();
  Seconds(0.5);
  EXPECT_EQ(player->hitsTaken(), 1) << "struck once by the burst, not again by the touch";
  EXPECT_EQ(nearPlayer->hitsTaken(), 1);
  EXPECT_TRUE(Bullets("Orb").empty());
}

}  // namespace
}  // namespace gorvo::testing
