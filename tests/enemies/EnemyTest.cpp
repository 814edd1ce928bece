/*
 * Checks an enemy's life from spawn to death and reuse: scaling, hit points, burn and slow, the
 * events a death raises, its effects, and what a boss shrugs off. Enemies are spawned through the
 * real template and pool, then hurt directly or by a damage cast, and read back at once or after
 * stepped frames. Because the pool hands the same object out again, several tests check that state
 * and listeners of one life do not reach the next. Tests that listen to events do so with local
 * variables and unsubscribe before they end.
 */
#include "enemies/Enemy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "EnemyScene.h"
#include "combat/DamageCast.h"
#include "enemies/Boss.h"
#include "enemies/EnemyAttackers.h"
#include "enemies/EnemySpriteController.h"

namespace gorvo::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

class EnemyTest : public EnemyScene {};

struct ScalingCase {
  const char* name;
  DayMultipliers day;
  float size;
  float hp;      // expected, of Grunt's 100
  float damage;  // expected, of Grunt's 10
};

class EnemyScaling : public EnemyScene, public ::testing::WithParamInterface<ScalingCase> {};

TEST_P(EnemyScaling, HitPointsGoWithTheDayAndTheSizeSquaredDamageWithTheSizeSpeedWithNeither) {
  const ScalingCase& c = GetParam();
  EnemyDef def = Grunt();
  // Equal bounds leave the size draw a single outcome, which makes the results exact.
  def.bodySizeMin = def.bodySizeMax = c.size;
  Enemy* e = Spawn(def, {0, 0}, c.day);
  EXPECT_FLOAT_EQ(e->MaxHP(), c.hp);
  EXPECT_FLOAT_EQ(e->CurrentHp(), c.hp);
  EXPECT_FLOAT_EQ(e->attacker->damage, c.damage);
  EXPECT_FLOAT_EQ(e->MoveSpeed(), 2.0f);
  EXPECT_FLOAT_EQ(e->AttackRange(), 1.0f);
  EXPECT_EQ(e->transform().localScale(), Vec3(c.size, c.size, c.size));
}

INSTANTIATE_TEST_SUITE_P(DaysAndSizes, EnemyScaling,
                         ::testing::Values(ScalingCase{"day_one", {1, 1}, 1, 100, 10},
                                           ScalingCase{"tougher_day", {2.5f, 1}, 1, 250, 10},
                                           ScalingCase{"harder_hitting_day", {1, 1.5f}, 1, 100, 15},
                                           ScalingCase{"twice_the_size", {1, 1}, 2, 400, 20},
                                           ScalingCase{"both", {1.5f, 1.2f}, 1.5f, 337.5f, 18}),
                         CaseName<ScalingCase>);

TEST_F(EnemyTest, EachLifeDrawsItsSizeInTheKindsRange) {
  EnemyDef def = Grunt();
  def.bodySizeMin = 1.0f;
  def.bodySizeMax = 1.5f;
  // Both start outside the range of 1 to 1.5, so the first draw replaces them.
  float smallest = 2, largest = 0;
  for (int i = 0; i < 40; ++i) {
    Enemy* e = Spawn(def, {0, 0});
    EXPECT_GE(e->parentScale, 1.0f);
    EXPECT_LE(e->parentScale, 1.5f);
    EXPECT_FLOAT_EQ(e->MaxHP(), 100 * e->parentScale * e->parentScale);
    smallest = std::min(smallest, e->parentScale);
    largest = std::max(largest, e->parentScale);
    // Going back before the next spawn keeps one enemy in play at a time and makes each round a
    // new life with a new draw.
    e->Despawn();
  }
  // Each end checked is a fifth of the range. With even draws, 40 lives would miss one of them
  // with a chance of 0.8 to the 40th, about 1 in 7500.
  EXPECT_LT(smallest, 1.1f);
  EXPECT_GT(largest, 1.4f);
}

// Hits are applied in order, and a negative one heals. The expected hit points are compared just
// for survivors, so the 0 in the deadly cases is a filler.
struct DamageCase {
  const char* name;
  std::vector<float> hits;
  float hp;  // after the hits, unless dead
  bool alive;
};

class EnemyDamage : public EnemyScene, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(EnemyDamage, FollowsTheHitPointRules) {
  const DamageCase& c = GetParam();
  Enemy* e = Spawn(Grunt(), {0, 0});
  for (float hit : c.hits) e->TakeDamage(hit, 0, nullptr, false, false);
  EXPECT_EQ(e->IsAlive(), c.alive);
  if (c.alive) {
    EXPECT_FLOAT_EQ(e->CurrentHp(), c.hp);
  }
}

INSTANTIATE_TEST_SUITE_P(Hits, EnemyDamage,
                         ::testing::Values(DamageCase{"a_scratch", {30}, 70, true},
                                           DamageCase{"exactly_zero_is_alive", {60, 40}, 0, true},
                                           DamageCase{"then_any_damage_kills", {60, 40, 0.01f}, 0, false},
                                           DamageCase{"below_zero_kills", {100.5f}, 0, false},
                                           DamageCase{"negative_heals", {50, -20}, 70, true},
                                           DamageCase{"but_never_above_the_maximum", {10, -500}, 100, true},
                                           DamageCase{"the_dead_ignore_healing", {150, -500}, 0, false}),
                         CaseName<DamageCase>);

TEST_F(EnemyTest, ABurnDealsFiveTicksOverFiveSeconds) {
  Enemy* e = Spawn(Grunt(), {0, 0});
  e->AddBurning(10);
  const float ticks[] = {90, 80, 70, 60, 50};
  // The first tick comes a full second after the burn starts. Waiting half a second first puts the
  // later checks midway between ticks, at 1.5, 2.5 and so on, where rounding of frames cannot
  // matter.
  Seconds(0.5);
  EXPECT_FLOAT_EQ(e->CurrentHp(), 100);
  for (float hp : ticks) {
    Seconds(1);
    EXPECT_FLOAT_EQ(e->CurrentHp(), hp);
  }
  Seconds(3);
  EXPECT_FLOAT_EQ(e->CurrentHp(), 50) << "a burn ends after its fifth tick";
  EXPECT_EQ(e->enemySpriteController->currentStatus, EStatus::Normal);
}

TEST_F(EnemyTest, ASlowEndsABurnAndABurnEndsASlow) {
  Enemy* e = Spawn(Grunt(), {0, 0});
  e->AddBurning(10);
  // Ticks at 1 and 2 s have landed, 20 in all. The three left would fall within the next 3 s, so
  // unchanged hit points there prove the burn is gone.
  Seconds(2.5);
  EXPECT_FLOAT_EQ(e->CurrentHp(), 80);
  e->AddSlowHit(40);
  EXPECT_EQ(e->enemySpriteController->currentStatus, EStatus::Cool);
  EXPECT_FLOAT_EQ(e->MoveSpeed(), 1.2f) << "40 % off a speed of 2";
  Seconds(3);
  EXPECT_FLOAT_EQ(e->CurrentHp(), 80) << "the slow put the burn out";
  EXPECT_FLOAT_EQ(e->MoveSpeed(), 1.2f);
  // This brings the slow to 5.1 s, just past its end.
  Seconds(2.1);
  EXPECT_FLOAT_EQ(e->MoveSpeed(), 2.0f) << "a slow lasts five seconds";

  // Now the other way round, with no frame in between: the burn must lift the slow and restore the
  // speed at once, not at the next update.
  e->AddSlowHit(50);
  e->AddBurning(5);
  EXPECT_FALSE(e->slowHit);
  EXPECT_FLOAT_EQ(e->MoveSpeed(), 2.0f);
  EXPECT_EQ(e->enemySpriteController->currentStatus, EStatus::Burn);
}

TEST_F(EnemyTest, ManyHitsInOneFrameRaiseOneDeath) {
  EnemyDef def = Grunt();
  Enemy* e = Spawn(def, {0, 0});
  // Two more colliders: every cast below finds the enemy three times.
  e->gameObject()->AddComponent<engine::CircleCollider2D>(0.2f, Vec2{0.1f, 0});
  e->gameObject()->AddComponent<engine::CircleCollider2D>(0.2f, Vec2{-0.1f, 0});
  std::vector<std::string> order;
  e->OnEnemyDie.Add(this, [&](Enemy* dead) {
    EXPECT_EQ(dead, e);
    order.push_back("die");
  });
  e->OnTakeDamage.Add(this, [&] { order.push_back("hit"); });
  int announced = 0;
  scene.events().Subscribe(Constant::ENEMY_DIED, this, [&](const std::any&) { ++announced; });

  // Each cast must hurt once despite the three colliders: 100 goes to 60, 20 and then -20, so the
  // third cast kills. The fourth finds a dead enemy and must raise nothing. The death is raised
  // inside the killing blow, ahead of that blow's own hit event.
  for (int i = 0; i < 4; ++i) Helper::CastDamage(scene, {0, 0}, 1, {.damage = 40});
  EXPECT_EQ(order, (std::vector<std::string>{"hit", "hit", "die", "hit"})) << "the killing blow is still shown";
  EXPECT_EQ(announced, 1);
  EXPECT_FALSE(e->IsAlive());
  // These listeners and the scene subscription write to locals, so they must not outlive the test
  // body.
  e->OnEnemyDie.Remove(this);
  e->OnTakeDamage.Remove(this);
  scene.events().UnsubscribeAll(this);
}

TEST_F(EnemyTest, ADeadEnemyGoesBackToItsPoolAndItsNextLifeStartsClean) {
  Enemy* e = Spawn(Grunt(), {0, 0});
  // A slow and a speed bonus are put on first, so that there is something to carry over if the
  // reset missed it.
  e->AddSlowHit(30);
  e->AddMoveSpeed(1);
  e->TakeDamage(150, 0, nullptr, false, false);
  EXPECT_TRUE(e->InFreeList());
  EXPECT_TRUE(spawner->listActiveEnemy.empty());
  // A slow timer left running could end in the middle of the next life, so death has to drop it.
  EXPECT_EQ(e->slowHitDispose.activeCount(), 0u);

  Enemy* again = Spawn(Grunt(), {1, 1});
  ASSERT_EQ(again, e) << "the pool hands the same enemy out again";
  EXPECT_TRUE(again->IsAlive());
  EXPECT_FLOAT_EQ(again->CurrentHp(), 100);
  EXPECT_FLOAT_EQ(again->MoveSpeed(), 2) << "no slow and no skill bonus carried over";
  EXPECT_EQ(spawner->listActiveEnemy, (std::vector<Enemy*>{again}));
  // Listeners added again on each life without removal would show up here as a count above 2.
  EXPECT_EQ(again->OnTakeDamage.count(), 2u) << "the sprite and the bar, each once";
}

TEST_F(EnemyTest, ItsDeathEffectStandsWhereItDiedAtItsSize) {
  pooler->Init();
  const engine::Prefab puff = EffectPrefab("puff");
  PrefabRegistry::Register("puff", puff);
  EnemyDef def = Grunt();
  def.fxDie = "puff";
  def.bodySizeMin = def.bodySizeMax = 1.5f;
  def.animType = EAnimType::TopDown;
  Enemy* e = Spawn(def, {2, 3});
  // The turn is set by hand and the enemy dies with no frame in between, so the movement direction
  // gets no chance to change the angle.
  e->enemySpriteController->iconTransform->transform().SetLocalRotationZ(30);
  e->Die();
  const std::vector<PoolingObject*> fx = Spawned("puff");
  ASSERT_EQ(fx.size(), 1u);
  EXPECT_EQ(fx[0]->transform().position(), Vec3(2, 3, 0));
  EXPECT_EQ(fx[0]->transform().localScale(), Vec3(1.5f, 1.5f, 1.5f));
  EXPECT_FLOAT_EQ(fx[0]->transform().rotationZ(), 30) << "a turning body leaves its remains turned";
}

TEST_F(EnemyTest, EachLifeOpensItsSpawnMarkWhereItStarts) {
  pooler->Init();
  PrefabRegistry::Register("rift", EffectPrefab("rift"));
  EnemyDef def = Grunt();
  def.fxSpawn = "rift";
  def.bodySizeMin = def.bodySizeMax = 1.2f;
  Enemy* e = Spawn(def, {-1, 4});
  std::vector<PoolingObject*> marks = Spawned("rift");
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0]->transform().position(), Vec3(-1, 4, 0));
  EXPECT_EQ(marks[0]->transform().localScale(), Vec3(1.2f, 1.2f, 1.2f));
  e->Die();
  Spawn(def, {3, 5});
  marks = Spawned("rift");
  // No frame has passed, so the first life's mark still counts beside the new one.
  EXPECT_EQ(marks.size(), 2u) << "one mark for the new life, none for the death";
}

TEST_F(EnemyTest, ABossNeitherMovesWhenHitNorDiesOfAnInstantKill) {
  EnemyDef def = Grunt();
  def.boss = true;
  auto* boss = Spawn<Boss>(def, {0, 0});
  // Spawning as a Boss depends on the template having built one from the boss flag, so this stops
  // the test before a null is used.
  ASSERT_NE(boss, nullptr);
  Enemy* grunt = Spawn(Grunt(), {3, 0}, {}, "Plain");
  player->isAlive = false;  // nobody walks
  engine::GameObject* hitter = Place("hitter", {0, -1}, Constant::LAYER_PlayerBullet);
  for (Enemy* e : {static_cast<Enemy*>(boss), grunt}) e->TakeDamage(10, 30, &hitter->transform(), false, false);
  Frames(30);
  EXPECT_EQ(boss->transform().position(), Vec3(0, 0, 0));
  // The hitter stands at (0, -1), so the push is diagonal and the distance from the start is
  // compared rather than a position. Thirty frames give it time to finish.
  EXPECT_NEAR(Vec3::Distance(grunt->transform().position(), {3, 0, 0}), 3.0f, 1e-4f)
      << "a plain enemy is pushed 30 / mass 1 / 10 away";
  boss->InstanceKill();
  EXPECT_TRUE(boss->IsAlive());
  EXPECT_TRUE(boss->IgnoreFlashHit());
  // The 10 damage left the grunt at 90, so its death here comes from the instant kill alone.
  grunt->InstanceKill();
  EXPECT_FALSE(grunt->IsAlive());
}

}  // namespace
}  // namespace gorvo::testing
