/*
 * Tests the arrow that tells a distant player where the Capital is being hit. Hits are gathered
 * between the day's ticks, and the warning appears or changes target only when a tick arrives. The
 * fixture therefore runs frames and emits GAME_TICK_EVENT by hand, which lets a test place a hit
 * before a chosen tick. While shown, the arrow follows the player on each frame and hides as soon
 * as the player is near the Capital.
 */
#include "spawning/EnemyWarning.h"

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <vector>

#include "core/GameManager.h"
#include "core/common/ActiveScene.h"
#include "core/common/Constant.h"
#include "core/records/FakeRunContext.h"
#include "core/records/IngameData.h"
#include "defences/Barrier.h"
#include "defences/BuildingManager.h"
#include "defences/Capital.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"

namespace gorvo::testing {
namespace {

constexpr float kCapitalY = -9.5f;

// The Capital, the player and the warning with its arrow; a second is 60 frames, and the day's
// tick is emitted by hand at the end of each.
class EnemyWarningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game = scene.CreateObject("GameManager")->AddComponent<GameManager>();
    game->State = GameState::Gameplay;
    auto* buildings = scene.CreateObject("BuildingManager")->AddComponent<BuildingManager>();
    engine::GameObject* capitalObject = scene.CreateObject("Capital");
    capitalObject->transform().SetPosition({0.0f, kCapitalY});
    capital = capitalObject->AddComponent<Capital>();
    buildings->capital = capital;
    context.startCapitalHp = 1e6f;  // hits never bring it down
    // The configuration has to be in place before InitBuilding, which reads it through run.
    run.capitalConfig = BuildingConfig(EBuildingType::Capital, &run, context);
    capital->InitBuilding(*run.capitalConfig, run, context);
    player = scene.CreateObject("Player")->AddComponent<Player>();
    engine::GameObject* warningObject = scene.CreateObject("EnemyWarning");
    engine::GameObject* arrow = scene.CreateObject("direction", &warningObject->transform());
    // Starts hidden, so an arrow seen later was switched on by the warning.
    arrow->SetActive(false);
    warning = warningObject->AddComponent<EnemyWarning>();
    warning->direction = arrow;
  }

  void StandAbove(float metres) { player->transform().SetPosition({0.0f, kCapitalY + metres}); }
  void Hit(engine::Vec2 at) { capital->TakeDamage(1.0f, at); }
  // Half a second of frames, then the rest of the second and its tick.
  void HalfSecond() {
    for (int i = 0; i < 30; ++i) scene.Tick(1.0 / 60.0);
  }
  void RestOfSecondAndTick() {
    HalfSecond();
    scene.events().Emit(Constant::GAME_TICK_EVENT);
  }
  bool ArrowShown() const { return warning->direction->activeSelf(); }

  engine::Scene scene{3};
  // Declared after the scene, so the scope ends before the scene it refers to is destroyed.
  ActiveScene::Scope active{scene};
  GameManager* game = nullptr;
  FakeRunContext context;
  IngameData run;
  Capital* capital = nullptr;
  Player* player = nullptr;
  EnemyWarning* warning = nullptr;
};

TEST_F(EnemyWarningTest, AfterHitsInOneSecondItShowsFromThatTickForItsTime) {
  StandAbove(20.0f);
  std::vector<bool> shown;  // at the middle of each second from 0
  for (int second = 0; second < 10; ++second) {
    HalfSecond();
    // Sampled half a second away from the ticks, so a frame's rounding cannot change a result.
    shown.push_back(ArrowShown());
    // The hit at 2.5 s is taken up by the tick at 3 s. The samples at 3.5, 4.5, 5.5 and 6.5 s see
    // the arrow, four in all, and the one at 7.5 s does not.
    if (second == 2) Hit({0.5f, kCapitalY + 0.6f});  // between the ticks of seconds 2 and 3
    RestOfSecondAndTick();
  }
  const std::vector<bool> expected{false, false, false, true, true, true, true, false, false, false};
  EXPECT_EQ(shown, expected) << "from the tick at 3 s to 7 s";
  EXPECT_EQ(warning->warningPos, engine::Vec3(0.5f, kCapitalY + 0.6f, 0.0f));
}

TEST_F(EnemyWarningTest, NeverShowsWhileThePlayerIsWithinReachOfTheCapital) {
  // 10 is still within reach, and -3 shows that standing below the Capital counts as near too. The
  // other tests use 20 to be clearly outside.
  for (float above : {0.0f, 5.0f, 10.0f, -3.0f}) {
    StandAbove(above);
    for (int second = 0; second < 3; ++second) {
      Hit({0.0f, kCapitalY});
      RestOfSecondAndTick();
      EXPECT_FALSE(ArrowShown()) << above << " above";
    }
  }
}

TEST_F(EnemyWarningTest, PointsAtTheFirstHitOfTheSecondUnlessItAlreadyPointsAtOneOfThem) {
  StandAbove(20.0f);
  // Three separate points, so the position kept tells which hit was chosen.
  const engine::Vec2 left{-1.0f, kCapitalY}, right{1.0f, kCapitalY}, middle{0.0f, kCapitalY + 1.0f};
  Hit(left);
  Hit(right);
  RestOfSecondAndTick();
  EXPECT_EQ(warning->warningPos.xy(), left);
  // Left is hit second this time, yet it stays the target because the arrow already points there.
  // In the next second left is not hit at all, so the first hit, right, takes over.
  Hit(middle);
  Hit(left);
  RestOfSecondAndTick();
  EXPECT_EQ(warning->warningPos.xy(), left) << "already pointing at one of them";
  Hit(right);
  Hit(middle);
  RestOfSecondAndTick();
  EXPECT_EQ(warning->warningPos.xy(), right);
}

TEST_F(EnemyWarningTest, FollowsThePlayerPointingAtTheHitAndHidesAsThePlayerComesBack) {
  StandAbove(20.0f);
  Hit({0.0f, kCapitalY});
  RestOfSecondAndTick();
  ASSERT_TRUE(ArrowShown());
  // Still about 15.3 m from the Capital, so the arrow must stay visible while the player moves.
  player->transform().SetPosition({3.0f, kCapitalY + 15.0f});
  HalfSecond();
  // The offset to the hit is (-3, -15), or about (-0.196, -0.981) as a unit vector. The warning
  // stands offsetDistance along it from the player, and the arrow turns to about -101.3 degrees.
  const engine::Vec2 toHit = (engine::Vec2{0.0f, kCapitalY} - engine::Vec2{3.0f, kCapitalY + 15.0f}).Normalized();
  const engine::Vec2 at = warning->transform().position().xy();
  EXPECT_NEAR(at.x, 3.0f + toHit.x * warning->offsetDistance, 1e-4f);
  EXPECT_NEAR(at.y, kCapitalY + 15.0f + toHit.y * warning->offsetDistance, 1e-4f);
  EXPECT_NEAR(warning->direction->transform().rotationZ(), std::atan2(toHit.y, toHit.x) * 180.0f / 3.14159265f, 1e-3f);

  StandAbove(9.0f);
  // One frame is enough and no tick is emitted, so hiding does not wait for the next second.
  scene.Tick(1.0 / 60.0);
  EXPECT_FALSE(ArrowShown()) << "at once, not at the end of its time";
}

TEST_F(EnemyWarningTest, OnlyTheCapitalsHitsDuringPlayCount) {
  StandAbove(20.0f);
  auto* barrier = scene.CreateObject("Barrier")->AddComponent<Barrier>();
  // The barrier has to be unlocked first, as its configuration is then taken from run.
  run.OnBuyItem(EShopEndWaveItemType::Unlock_Barrier, false, context);
  barrier->InitBuilding(run.barrierConfigs[0], run, context);
  barrier->TakeDamage(1.0f, {0.0f, -6.5f});
  RestOfSecondAndTick();
  EXPECT_FALSE(ArrowShown()) << "a barrier's hit";
  game->State = GameState::Pause;
  Hit({0.0f, kCapitalY});
  // Play resumes before the tick, so it is the state at the moment of the hit that decides, not
  // the state at the tick.
  game->State = GameState::Gameplay;
  RestOfSecondAndTick();
  EXPECT_FALSE(ArrowShown()) << "a hit outside play";
  // The same hit during play does show the arrow, which proves that the two refusals above were
  // not caused by the setup.
  Hit({0.0f, kCapitalY});
  RestOfSecondAndTick();
  EXPECT_TRUE(ArrowShown());
}

}  // namespace
}  // namespace gorvo::testing
