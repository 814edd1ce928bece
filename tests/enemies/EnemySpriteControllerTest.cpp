/*
 * Checks what an enemy's body shows over time: the run or attack frame that is up, the way it
 * faces, how burning, cold and hits change it, and where it sorts. Each test spawns an enemy from
 * a Grunt definition, changed where needed, acts on it or on its sprite controller, and reads the
 * renderer, usually after some scene frames. Pictures are told apart by sprite name, so an
 * expected frame is one of the strings in the definition. Attacks are also followed through two
 * events, one for the striking moments and one for the end, with listeners that count into locals
 * of the test.
 */
#include "enemies/EnemySpriteController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnemyScene.h"
#include "enemies/Boss.h"
#include "enemies/EnemyBehavior.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace gorvo::testing {
namespace {

using engine::Vec3;

// Out of play no target is chosen, so a test sets the direction and it stays.
class EnemySpriteTest : public EnemyScene {
 protected:
  void SetUp() override {
    EnemyScene::SetUp();
    game->State = GameState::MainUi;
  }
  static std::string Shown(const Enemy* e) { return e->enemySpriteController->spr->sprite(); }
};

// One direction under one style. FrontBack picks a frame set by the vertical part, LeftRight
// mirrors its single set when x is negative, and TopDown turns the icon to the direction's angle,
// counted anticlockwise from +x: (0, -1) gives 270 and (-1, 0) gives 180.
struct FacingCase {
  const char* name;
  EAnimType style;
  Vec3 dir;
  std::string frame;  // the first run frame shown after one interval
  bool flipX;
  float turn;  // the icon's rotation
};

class Facing : public EnemySpriteTest, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(Facing, EachStyleShowsTheDirectionItsOwnWay) {
  const FacingCase& c = GetParam();
  EnemyDef def = Grunt();
  def.animType = c.style;
  // LeftRight and TopDown work from the front frames alone, so the back sets are emptied to show
  // that they are not needed.
  if (c.style != EAnimType::FrontBack) def.sprites.run.back = def.sprites.attack.back = {};
  Enemy* e = Spawn(def, {0, 0});
  e->enemyBehavior->dirMove = c.dir;
  // Six ticks of 1/60 s make one interval of a 0.4 s run with four frames, so the second frame is
  // due. The direction must be set before this step.
  Seconds(0.1);
  EXPECT_EQ(Shown(e), c.frame);
  EXPECT_EQ(e->enemySpriteController->spr->flipX(), c.flipX);
  EXPECT_NEAR(e->enemySpriteController->iconTransform->transform().localRotationZ(), c.turn, 1e-3f);
}

// A FrontBack body walking level keeps its front frames and is not mirrored, while a LeftRight
// body climbing at y 0.8 still uses its one set. These cases keep the rules of the styles apart.
INSTANTIATE_TEST_SUITE_P(
    Styles, Facing,
    ::testing::Values(FacingCase{"front_walking_down", EAnimType::FrontBack, {0, -1, 0}, "run_1", false, 0},
                      FacingCase{"back_walking_up", EAnimType::FrontBack, {0.6f, 0.8f, 0}, "back_1", false, 0},
                      FacingCase{"front_walking_left", EAnimType::FrontBack, {-1, 0, 0}, "run_1", false, 0},
                      FacingCase{"mirrored_walking_left", EAnimType::LeftRight, {-0.6f, 0.8f, 0}, "run_1", true, 0},
                      FacingCase{"unmirrored_walking_right", EAnimType::LeftRight, {1, 0, 0}, "run_1", false, 0},
                      FacingCase{"turned_down", EAnimType::TopDown, {0, -1, 0}, "run_1", false, 270},
                      FacingCase{"turned_left", EAnimType::TopDown, {-1, 0, 0}, "run_1", false, 180},
                      FacingCase{
                          "turned_up_right", EAnimType::TopDown, {0.7071068f, 0.7071068f, 0}, "run_1", false, 45}),
    CaseName<FacingCase>);

TEST_F(EnemySpriteTest, TheRunFramesAdvanceEveryIntervalAndLoop) {
  Enemy* e = Spawn(Grunt(), {0, 0});  // four frames over 0.4 s
  EXPECT_EQ(Shown(e), "run_0");
  std::vector<std::string> shown;
  for (int i = 0; i < 5; ++i) {
    // One interval a step: the fourth step wraps from run_3 to run_0, and the fifth shows that the
    // loop goes on from there.
    Seconds(0.1);
    shown.push_back(Shown(e));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"run_1", "run_2", "run_3", "run_0", "run_1"}));
}

TEST_F(EnemySpriteTest, AnAttackPerformsAtEachMomentOnceAndEndsAtItsLastFrame) {
  EnemyDef def = Grunt();
  def.sprites.attack.front.normal = {"a0", "a1", "a2", "a3", "a4"};
  def.attackAnimTime = 1.0f;
  def.attackPerformTime = {0.4f, 0.8f};
  // Five frames over 1 s give 0.2 s each, and a frame comes up at the end of its interval: a0 at
  // 0.2, a1 at 0.4, a3 at 0.8 and a4 at 1.0, where the attack is also done. The marks sit 0.05 s
  // past the moments of interest, so tick rounding cannot tip them.
  Enemy* e = Spawn(def, {0, 0});
  EnemySpriteController& sprite = *e->enemySpriteController;
  int performed = 0, done = 0;
  sprite.OnPerformAttack.Add(this, [&] { ++performed; });
  sprite.OnAttackDone.Add(this, [&] { ++done; });
  sprite.Attack();
  EXPECT_FALSE(sprite.Running());
  const struct {
    double at;
    int performed, done;
    const char* frame;
  } marks[] = {{0.35, 0, 0, "a0"}, {0.45, 1, 0, "a1"}, {0.85, 2, 0, "a3"}, {1.05, 2, 1, "a4"}, {1.5, 2, 1, nullptr}};
  double now = 0;
  for (const auto& m : marks) {
    // The marks are times since the attack began, so just the gap to the previous one is stepped.
    // The last mark has no frame because the run frames are back by then and only the counts
    // matter.
    Seconds(m.at - now);
    now = m.at;
    EXPECT_EQ(performed, m.performed) << m.at;
    EXPECT_EQ(done, m.done) << m.at;
    if (m.frame) {
      EXPECT_EQ(Shown(e), m.frame) << m.at;
    }
  }
  EXPECT_TRUE(sprite.Running()) << "with nothing in reach the behaviour runs on";
  // The listeners hold references to locals, so they are removed before those go out of scope.
  sprite.OnPerformAttack.Remove(this);
  sprite.OnAttackDone.Remove(this);
}

TEST_F(EnemySpriteTest, APerformMomentAfterTheAttackIsRefusedWithTheOnesAfterIt) {
  EnemyDef def = Grunt();
  // 0.1 is accepted, 0.7 lies past the end, and 0.2 would fit but stands behind the refused one.
  // The count at 0.45 s must therefore be 1, not 2.
  def.attackPerformTime = {0.1f, 0.7f, 0.2f};  // the attack lasts 0.5 s
  Enemy* e = Spawn(def, {0, 0});
  int performed = 0;
  e->enemySpriteController->OnPerformAttack.Add(this, [&] { ++performed; });
  // The capture has to be open before the attack starts, or the complaint about the bad moment
  // could be missed.
  engine::LogCapture log;
  e->enemySpriteController->Attack();
  Seconds(0.45);
  EXPECT_EQ(performed, 1);
  EXPECT_TRUE(log.Contains("Invalid Input Perform Time"));
  e->enemySpriteController->OnPerformAttack.Remove(this);
}

TEST_F(EnemySpriteTest, WithoutAttackFramesItPerformsOnceAndKeepsRunning) {
  EnemyDef def = Grunt();
  def.sprites.attack = {};
  Enemy* e = Spawn(def, {0, 0});
  int performed = 0, done = 0;
  e->enemySpriteController->OnPerformAttack.Add(this, [&] { ++performed; });
  e->enemySpriteController->OnAttackDone.Add(this, [&] { ++done; });
  e->enemySpriteController->Attack();
  Frames(1);
  EXPECT_EQ(performed, 1);
  // With the single frame before it this makes 61 ticks, a little over ten run intervals, and 10
  // mod 4 gives run_2. An attack that had stopped or restarted the run would leave another frame
  // here.
  Seconds(1);
  EXPECT_EQ(performed, 1);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(Shown(e), "run_2") << "the run frames went on";
  e->enemySpriteController->OnPerformAttack.Remove(this);
  e->enemySpriteController->OnAttackDone.Remove(this);
}

TEST_F(EnemySpriteTest, BurningAndColdShowFromTheNextFrameAsFramesOrATint) {
  EnemyDef def = Grunt();
  Enemy* tinted = Spawn(def, {0, 0});
  def.sprites.run.front.burn = {"burn_0", "burn_1", "burn_2", "burn_3"};
  def.sprites.run.front.cool = {"cool_0", "cool_1", "cool_2", "cool_3"};
  // The burn and cool frames are added after the first spawn and registered under a second name,
  // so one enemy has to fall back on tints while the other has art for each state.
  Enemy* drawn = Spawn(def, {2, 0}, {}, "Drawn");
  const engine::Color white = engine::Color::White();
  for (Enemy* e : {tinted, drawn}) e->AddBurning(1);
  EXPECT_EQ(tinted->enemySpriteController->spr->color(), white) << "not before the next frame";
  Seconds(0.1);
  EXPECT_EQ(Shown(tinted), "run_1");
  EXPECT_EQ(tinted->enemySpriteController->spr->color(), Look().burnTint);
  EXPECT_EQ(Shown(drawn), "burn_1");
  EXPECT_EQ(drawn->enemySpriteController->spr->color(), white);

  for (Enemy* e : {tinted, drawn}) e->AddSlowHit(10);
  Seconds(0.1);
  EXPECT_EQ(tinted->enemySpriteController->spr->color(), Look().coolTint);
  EXPECT_EQ(Shown(drawn), "cool_2");
  // The slow is now 5.1 s old. A body with its own frames needs the next run frame to look normal
  // again, so just the start of the name is checked.
  Seconds(5);
  EXPECT_EQ(tinted->enemySpriteController->spr->color(), white) << "normal again once the slow ends";
  EXPECT_EQ(Shown(drawn).rfind("run_", 0), 0u);
}

TEST_F(EnemySpriteTest, AHitFlashesTheBodyUnlessTheKindIgnoresIt) {
  Enemy* grunt = Spawn(Grunt(), {0, 0});
  EnemyDef def = Grunt();
  def.ignoreFlashHit = true;
  Enemy* stoic = Spawn(def, {2, 0}, {}, "Stoic");
  // The flag is cleared again so that the boss's lack of a flash comes from being a boss, not from
  // the definition.
  def.ignoreFlashHit = false;
  def.boss = true;
  Enemy* boss = Spawn<Boss>(def, {-2, 0}, {}, "Boss");
  for (Enemy* e : {grunt, stoic, boss}) e->TakeDamage(1, 0, nullptr, false, false);
  EXPECT_EQ(Shown(grunt), "grunt_flash");
  EXPECT_EQ(Shown(stoic), "run_0");
  EXPECT_EQ(Shown(boss), "run_0");
  // Four ticks here and three below put the checks at about 0.067 and 0.117 s after the hit, on
  // either side of the flash's end. The run frame due at 0.1 s is the one shown afterwards.
  Seconds(0.06);
  EXPECT_EQ(Shown(grunt), "grunt_flash");
  Seconds(0.05);
  EXPECT_EQ(Shown(grunt), "run_1") << "the frame that came during the flash";
}

TEST_F(EnemySpriteTest, LowerOnTheScreenDrawsInFront) {
  Enemy* low = Spawn(Grunt(), {0, 2.5f});
  Enemy* high = Spawn(Grunt(), {1, 3});
  // The order is worked out in the enemy's update, and a zero step runs that without moving
  // anyone. It is y times -1000, so 2.5 gives -2500, which draws over -3000.
  for (Enemy* e : {low, high}) e->OnUpdate(0);
  EXPECT_EQ(low->enemySpriteController->spr->sortingOrder(), -2500);
  EXPECT_EQ(high->enemySpriteController->spr->sortingOrder(), -3000);
}

}  // namespace
}  // namespace gorvo::testing
