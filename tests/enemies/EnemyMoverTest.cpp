/*
 * Checks how enemies are moved other than by plain walking: push-backs after a hit, and the hops
 * and lunges of GorvoEnemyMover. A hit's force over the enemy's mass becomes a distance that is
 * covered over time, so positions are read after the scene has run long enough. The hopping tests
 * use a counting attacker to see when and where a landing or lunge strikes.
 */
#include "enemies/EnemyMover.h"

#include <gtest/gtest.h>

#include "EnemyScene.h"
#include "enemies/EnemySpriteController.h"
#include "enemies/GorvoEnemyMover.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/MapController.h"

namespace gorvo::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

// The map is 12 wide and 24 tall around the origin; nobody walks (the player is dead), so only
// the push-backs move anyone.
class EnemyMoverTest : public EnemyScene {
 protected:
  void SetUp() override {
    EnemyScene::SetUp();
    engine::GameObject* o = scene.CreateObject("map");
    auto* box = o->AddComponent<engine::BoxCollider2D>(Vec2{12, 24});
    // The box serves as the map's bounds through MapController and is needed for its size only, so
    // its collider stays off.
    box->SetEnabled(false);
    o->AddComponent<MapController>()->mapBox = box;
    player->isAlive = false;
    hitter = Place("hitter", {0, 0}, Constant::LAYER_PlayerBullet);
  }

  engine::GameObject* hitter = nullptr;
};

struct PushCase {
  const char* name;
  float force, mass;
  Vec2 from, hitterAt;
  Vec2 to;  // where it ends
};

class PushBack : public EnemyMoverTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushBack, MovesForceOverMassOverTenAwayFromTheHitterInTheMap) {
  const PushCase& c = GetParam();
  EnemyDef def = Grunt();
  def.enemyStats.weight = c.mass;
  Enemy* e = Spawn(def, c.from);
  hitter->transform().SetPosition(c.hitterAt);
  e->TakeDamage(1, c.force, &hitter->transform(), false, false);
  Seconds(0.5);
  const Vec3 at = e->transform().position();
  EXPECT_NEAR(at.x, c.to.x, 1e-4f);
  EXPECT_NEAR(at.y, c.to.y, 1e-4f);
}

// Distance is force / mass / 10, and a push of 0.2 or less is dropped: force 2 gives 0.2 and
// nothing moves, 2.5 gives 0.25 and it does. From x = 4 a push of 5 would end at 9, but the map is
// 12 wide, so it stops at 6.
INSTANTIATE_TEST_SUITE_P(Forces, PushBack,
                         ::testing::Values(PushCase{"too_short_to_see", 1, 1, {0, 5}, {0, 4}, {0, 5}},
                                           PushCase{"just_too_short", 2, 1, {0, 5}, {0, 4}, {0, 5}},
                                           PushCase{"just_long_enough", 2.5f, 1, {0, 5}, {0, 4}, {0, 5.25f}},
                                           PushCase{"heavy_and_hard", 100, 2, {0, 0}, {-1, 0}, {5, 0}},
                                           PushCase{"clamped_into_the_map", 100, 2, {4, 0}, {3, 0}, {6, 0}},
                                           PushCase{"sideways", 30, 1, {0, 0}, {0, 0.5f}, {0, -3}}),
                         CaseName<PushCase>);

TEST_F(EnemyMoverTest, APushBackTakesDistanceOverTwentySecondsAndTheNextFinishesItFirst) {
  Enemy* e = Spawn(Grunt(), {0, 0});
  hitter->transform().SetPosition({0, -1});
  e->TakeDamage(1, 50, &hitter->transform(), false, false);  // 5 units over 0.25 s
  // At a steady pace 0.1 s of the 0.25 s would cover 2 of the 5 units, so the first push is still
  // going on when the second arrives.
  Seconds(0.1);
  const float partway = e->transform().position().y;
  EXPECT_GT(partway, 2.0f);
  EXPECT_LT(partway, 5.0f);
  e->TakeDamage(1, 20, &hitter->transform(), false, false);  // the first ends at 5, then 2 more
  Seconds(0.5);
  EXPECT_NEAR(e->transform().position().y, 7, 1e-4f);
}

TEST_F(EnemyMoverTest, NoPushBackWhenTheKindIgnoresItOrASkillMovesIt) {
  EnemyDef def = Grunt();
  def.ignorePushBack = true;
  Enemy* steady = Spawn(def, {-3, 0}, {}, "Steady");
  Enemy* carried = Spawn(Grunt(), {3, 0});
  carried->mover->movingOnTween = true;
  // Force 100 would carry an enemy of mass 1 ten units, so standing still cannot come from a push
  // too short to see.
  for (Enemy* e : {steady, carried}) e->TakeDamage(1, 100, &hitter->transform(), false, false);
  Seconds(0.5);
  EXPECT_EQ(steady->transform().position(), Vec3(-3, 0, 0));
  EXPECT_EQ(carried->transform().position(), Vec3(3, 0, 0));
}

TEST_F(EnemyMoverTest, WithoutAHitterThePushIsAwayFromThePlayer) {
  Enemy* e = Spawn(Grunt(), {0, 0});
  // The player stands below, so the push goes up by 30 / 10 = 3. It serves as the origin even
  // while dead.
  player->transform().SetPosition({0, -5});
  e->TakeDamage(1, 30, nullptr, false, false);
  Seconds(0.5);
  EXPECT_NEAR(e->transform().position().y, 3, 1e-4f);
}

class GorvoMoverTest : public EnemyScene {
 protected:
  // Speed 2, hops of 0.5 s, lunges of 0.8 out in 0.2 s and back in 0.1 s.
  static EnemyDef Hopper() {
    EnemyDef def = Grunt();
    def.hop = HopDef{.timeJumpMove = 0.5f, .timeAttack = 0.2f, .timeReturn = 0.1f, .distanceAttack = 0.8f};
    return def;
  }
};

TEST_F(GorvoMoverTest, EachHopLandsWithAnAttackAndRestsAFrameBeforeTheNext) {
  CountingAttacker* attacks = nullptr;
  Enemy* e = SpawnCounting(Hopper(), {0, 5}, &attacks);
  auto* hopper = dynamic_cast<GorvoEnemyMover*>(e->mover);
  ASSERT_NE(hopper, nullptr);
  int frames = 0;
  // The limit of 60 frames keeps a hop that never lands from hanging the test; the assert below
  // reports it.
  while (attacks->performed == 0 && frames < 60) {
    Frames(1);
    ++frames;
  }
  ASSERT_EQ(attacks->performed, 1) << "the first landing";
  EXPECT_NEAR(e->transform().position().y, 4, 1e-4f) << "a hop covers speed x hop time";
  EXPECT_NEAR(frames * kFrame, 0.5, 2 * kFrame);
  EXPECT_EQ(hopper->icon->transform().localPosition(), Vec3(0, 0, 0)) << "the icon is back on the ground";
  Frames(1);
  EXPECT_FALSE(hopper->onJumpingTween) << "the rest frame";
  Frames(1);
  EXPECT_TRUE(hopper->onJumpingTween);
  Seconds(0.5);
  EXPECT_EQ(attacks->performed, 2);
}

TEST_F(GorvoMoverTest, TheLungeGoesOutStrikesAtItsFullLengthAndComesBack) {
  CountingAttacker* attacks = nullptr;
  Enemy* e = SpawnCounting(Hopper(), {0, 0}, &attacks);
  // The lunge has the fixed length distanceAttack, so it goes 0.8 out although the player is only
  // 0.5 away.
  player->transform().SetPosition({0.5f, 0});
  Frames(1);
  ASSERT_FALSE(e->enemySpriteController->Running());
  Seconds(0.1);
  EXPECT_EQ(attacks->performed, 0);
  EXPECT_GT(e->transform().position().x, 0.1f);
  Seconds(0.11);
  EXPECT_EQ(attacks->performed, 1);
  EXPECT_NEAR(attacks->at.x, 0.8f, 1e-4f) << "struck at full length";
  // Moving the player away before the return ends leaves nothing in reach at the next look, so the
  // enemy runs instead of lunging again.
  player->transform().SetPosition({0, -50});
  Seconds(0.15);
  EXPECT_NEAR(e->transform().position().x, 0, 1e-4f) << "back where it lunged from";
  EXPECT_TRUE(e->enemySpriteController->Running()) << "nothing in reach: it hops on";
  EXPECT_FALSE(e->enemySpriteController->spr->flipX()) << "it faced right";
}

}  // namespace
}  // namespace gorvo::testing
