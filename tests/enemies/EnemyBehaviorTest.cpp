/*
 * Checks how an enemy picks what to attack and how it switches between running and attacking.
 * CheckTarget looks at the defended line first and then at the player within chase range, and
 * DirMove gives the direction to go. The later tests let the scene run: the enemy walks until
 * something is in reach, stands while its attacks repeat, and looks again after an attack.
 */
#include "enemies/EnemyBehavior.h"

#include <gtest/gtest.h>

#include "EnemyScene.h"
#include "enemies/EnemySpriteController.h"

namespace gorvo::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

// A y of kNone means that no such line stands, which leaves the player or the plain walk down.
constexpr float kNone = DefenceLine::kNoLine;

struct TargetCase {
  const char* name;
  float range, chase;
  bool flying;
  float barrierY, capitalY;
  Vec2 playerAt;
  bool attacks;
  Vec3 dir;
};

class TargetChoice : public EnemyScene, public ::testing::WithParamInterface<TargetCase> {};

// The enemy stands at (0, 5).
TEST_P(TargetChoice, TheDefendedLineFirstThenThePlayerWithinChaseRange) {
  const TargetCase& c = GetParam();
  EnemyDef def = Grunt();
  def.enemyStats.Skills.skillRange = c.range;
  def.enemyStats.chaseRange = c.chase;
  def.flyingEnemy = c.flying;
  Enemy* e = Spawn(def, {0, 5});
  line->barrierY = c.barrierY;
  line->capitalY = c.capitalY;
  player->transform().SetPosition(c.playerAt);
  EXPECT_EQ(e->enemyBehavior->CheckTarget(), c.attacks);
  const Vec3 dir = e->enemyBehavior->DirMove();
  EXPECT_NEAR(dir.x, c.dir.x, 1e-5f);
  EXPECT_NEAR(dir.y, c.dir.y, 1e-5f);
}

// The enemy is at y 5, so with range 1 a line counts down to 5 - 0.75 = 4.25 and no longer at 4.2.
// For flyers the capital's line takes the place of the barriers' line. Right on top of the player
// there is no direction to take, and the result has to be zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, TargetChoice,
    ::testing::Values(
        TargetCase{"walks_down_alone", 1, 3, false, kNone, kNone, {0, -50}, false, {0, -1, 0}},
        // In reach once the line is no more than 0.75 x range below.
        TargetCase{"line_in_reach", 1, 3, false, 4.25f, kNone, {0, -50}, true, {0, -1, 0}},
        TargetCase{"line_just_out_of_reach", 1, 3, false, 4.2f, kNone, {0, -50}, false, {0, -1, 0}},
        TargetCase{"the_line_before_the_player", 1, 3, false, 4.5f, kNone, {0.5f, 5}, true, {0, -1, 0}},
        TargetCase{"chases_within_chase_range", 1, 3, false, kNone, kNone, {2, 5}, false, {1, 0, 0}},
        TargetCase{"attacks_the_player_in_reach", 1, 3, false, kNone, kNone, {0, 4.5f}, true, {0, -1, 0}},
        TargetCase{
            "a_player_beyond_chase_is_ignored_even_in_reach", 5, 3, false, kNone, kNone, {4, 5}, false, {0, -1, 0}},
        TargetCase{"on_top_of_the_player", 1, 3, false, kNone, kNone, {0, 5}, true, {0, 0, 0}},
        TargetCase{"a_flyer_passes_over_the_barriers", 1, 3, true, 4.5f, -10, {0, -50}, false, {0, -1, 0}},
        TargetCase{"a_flyer_goes_for_the_capital", 1, 3, true, kNone, 4.5f, {0, -50}, true, {0, -1, 0}}),
    CaseName<TargetCase>);

class EnemyBehaviorTest : public EnemyScene {};

TEST_F(EnemyBehaviorTest, ItWalksDownToTheLineAndStrikesItEveryAttack) {
  RecordingBuilding* barrier = AddBuilding("barrier", {0, 0}, {6, 0.4f});
  line->barrierY = 0;
  Enemy* e = Spawn(Grunt(), {0, 5});  // speed 2, range 1: in reach from y = 0.75 on
  Seconds(1);
  EXPECT_NEAR(e->transform().position().y, 3, 0.05f);
  EXPECT_TRUE(e->enemySpriteController->Running());
  // 0.75 is 4.25 below the start, 2.125 s at speed 2, so after 2.5 s the enemy has stopped and its
  // first attack is under way.
  Seconds(1.5);
  EXPECT_FALSE(e->enemySpriteController->Running());
  const float stopped = e->transform().position().y;
  EXPECT_LE(stopped, 0.75f);
  EXPECT_GT(stopped, 0.7f);
  // Counting from here makes the start of the first cycle irrelevant: 2 s hold four hits of a 0.5
  // s cycle wherever it stands now.
  const int before = barrier->hitsTaken();
  Seconds(2);  // four attack cycles of 0.5 s
  EXPECT_EQ(barrier->hitsTaken() - before, 4);
  EXPECT_FLOAT_EQ(barrier->lastHitValue(), 10);
  EXPECT_EQ(e->transform().position().y, stopped) << "it stands while attacking";
}

TEST_F(EnemyBehaviorTest, AfterAnAttackItAttacksAgainWhileInReachElseRunsOn) {
  Enemy* e = Spawn(Grunt(), {0, 5});
  player->transform().SetPosition({0, 4.5f});
  Frames(2);
  EXPECT_FALSE(e->enemySpriteController->Running());
  Seconds(0.5);
  EXPECT_FALSE(e->enemySpriteController->Running()) << "the player is still in reach";
  // The player leaves while the enemy is attacking; it goes back to running once that attack ends,
  // within 0.5 s.
  player->transform().SetPosition({0, -50});
  Seconds(0.5);
  EXPECT_TRUE(e->enemySpriteController->Running());
  EXPECT_GT(player->damageTaken(), 0.0f);
}

TEST_F(EnemyBehaviorTest, EnemiesStandStillWhileThePlayerIsDead) {
  Enemy* e = Spawn(Grunt(), {0, 5});
  player->isAlive = false;
  Seconds(1);
  EXPECT_EQ(e->transform().position(), Vec3(0, 5, 0));
  player->isAlive = true;
  Seconds(1);
  EXPECT_NEAR(e->transform().position().y, 3, 0.05f);
}

TEST_F(EnemyBehaviorTest, OutsideOfPlayNoAttackStarts) {
  Enemy* e = Spawn(Grunt(), {0, 5});
  // The line is level with the enemy, so only the pause keeps the attack from starting; one frame
  // of Gameplay is enough.
  line->barrierY = 5;
  game->State = GameState::Pause;
  Seconds(0.5);
  EXPECT_TRUE(e->enemySpriteController->Running());
  game->State = GameState::Gameplay;
  Frames(1);
  EXPECT_FALSE(e->enemySpriteController->Running());
}

}  // namespace
}  // namespace gorvo::testing
