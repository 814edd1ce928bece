/*
 * Steers the hero with a finger on the battle's joystick and checks how far it walks, which way it
 * faces and which clip it plays. Hold does the steering: it presses at the stick's rest place,
 * drags, lets time pass and returns the distance covered, with the finger still down at the end. A
 * test that holds twice therefore lifts in between, as the stick follows one finger at a time. The
 * day must be running and the movement started, and SetUp's StartDay sees to both.
 */
#include "player/TankMovement.h"

#include <gtest/gtest.h>

#include "HeroBattle.h"
#include "engine/render/FrameAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "player/CharacterVisual.h"
#include "presentation/BattlefieldLayout.h"

namespace gorvo::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

class TankMovementTest : public HeroBattle {
 protected:
  void SetUp() override {
    HeroBattle::SetUp();
    StartDay();
    Frames(1);  // the canvas is laid out
  }

  // Holds the finger `offset` canvas units from where it went down for `seconds`, and returns
  // how far the hero went.
  Vec3 Hold(Vec2 offset, double seconds) {
    const Vec3 from = player->transform().position();
    Finger().Press({});
    Finger().Drag(offset);
    Seconds(seconds);
    // The finger stays down, so the hero would walk on if the test let more time pass.
    return player->transform().position() - from;
  }
  bool Mirrored() const { return player->currentVisual->icon->flipX(); }
  std::string_view Clip() const { return player->currentVisual->anim->currentClip(); }
  // One physics step's walk: the tolerance of a timed hold.
  float Step() const { return player->MoveSpeed * engine::Clock::kFixedDeltaTime; }
};

TEST_F(TankMovementTest, HeldRightTheHeroWalksRightAtItsSpeedMirrored) {
  const Vec3 moved = Hold({40, 0}, 1.0);
  EXPECT_NEAR(moved.x, player->MoveSpeed, Step());
  EXPECT_NEAR(moved.y, 0.0f, 1e-4f);
  EXPECT_TRUE(Mirrored()) << "the art faces left";
  EXPECT_EQ(Clip(), CharacterVisual::kRunClip);
}

TEST_F(TankMovementTest, HeldUpTheHeroWalksUpFasterUnmirrored) {
  const Vec3 moved = Hold({0, 40}, 1.0);
  // The stick's vertical factor of 1.23 reaches the walk unchanged, so the expected distance and
  // its tolerance are both scaled by it.
  EXPECT_NEAR(moved.y, 1.23f * player->MoveSpeed, 1.23f * Step());
  EXPECT_NEAR(moved.x, 0.0f, 1e-4f);
  EXPECT_FALSE(Mirrored());
}

TEST_F(TankMovementTest, AFingerBarelyOffTheOriginLeavesTheHeroStandingIdle) {
  // The finger is down for the whole second, so standing still comes from the tiny offset and not
  // from a missing touch.
  const Vec3 moved = Hold({0.05f, 0}, 1.0);
  EXPECT_EQ(moved, Vec3{});
  EXPECT_EQ(Clip(), CharacterVisual::kIdleClip);
}

TEST_F(TankMovementTest, AgainstTheMapsEdgeTheHeroSlidesAlongIt) {
  const float right = assets_->layout.mapBox.Max().x;
  // Starts 0.05 units inside the right edge, so the walk reaches it almost at once and nearly all
  // of the half second is spent against it.
  player->transform().SetPosition({right - 0.05f, 0.0f, 0.0f});
  const Vec3 moved = Hold({40, 40}, 0.5);
  EXPECT_FLOAT_EQ(player->transform().position().x, right);
  // The upward part of a diagonal walk: the unit direction's 0.7071 times the vertical factor
  // 1.23. Being stopped sideways must not shorten it.
  const float upward = 0.7071f * 1.23f * player->MoveSpeed;
  EXPECT_NEAR(moved.y, 0.5f * upward, 1.23f * Step()) << "the upward part still carries it";
}

TEST_F(TankMovementTest, LiftingOrDisablingTheStickStopsTheHero) {
  Hold({40, 0}, 0.2);
  Finger().Lift({40, 0});
  // Gives the stop two frames to take effect before the resting position is read.
  Frames(2);
  Vec3 at = player->transform().position();
  Seconds(0.5);
  EXPECT_EQ(player->transform().position(), at);
  EXPECT_EQ(Clip(), CharacterVisual::kIdleClip);

  Hold({40, 0}, 0.2);
  battle.joystick->gameObject()->SetActive(false);
  Frames(2);
  at = player->transform().position();
  Seconds(0.5);
  EXPECT_EQ(player->transform().position(), at) << "a finger still down no longer steers";
}

TEST_F(TankMovementTest, NoWalkingOutsideTheDayOrBeforeItStarts) {
  battle.game->SetState(GameState::Pause);
  EXPECT_EQ(Hold({40, 0}, 0.5), Vec3{});
  Finger().Lift({40, 0});
  battle.game->SetState(GameState::Gameplay);
  // The state is Gameplay again, so what keeps the hero in place this time is the stopped movement
  // alone.
  player->tankMovement->Stop();
  EXPECT_EQ(Hold({40, 0}, 0.5), Vec3{});
}

TEST_F(TankMovementTest, TheIdleClipIsNotRestartedAndTheRunStartsOnce) {
  engine::FrameAnimator& anim = *player->currentVisual->anim;
  // Lets the idle clip move off its start, since a restart at time zero could not be noticed.
  Seconds(0.4);
  const float idleTime = anim.normalizedTime();
  player->currentVisual->SetIdle();
  player->currentVisual->SetIdle();
  EXPECT_FLOAT_EQ(anim.normalizedTime(), idleTime);
  Hold({40, 0}, 0.4);
  // Six frames at 12 a second: 0.4 s is most of a pass when it started once.
  EXPECT_GT(anim.normalizedTime(), 0.7f) << "never restarted each step";
}

TEST_F(TankMovementTest, AWeaponsStrikeShowsTheStrikePoseOnlyWhileStanding) {
  engine::FrameAnimator& anim = *player->currentVisual->anim;
  scene.events().Emit(Constant::ON_PERFORM_ATTACK);
  EXPECT_EQ(Clip(), CharacterVisual::kAttackClip);
  // Long enough for the strike clip to play through once and hand back to idle without a further
  // call.
  Seconds(0.4);
  EXPECT_EQ(Clip(), CharacterVisual::kIdleClip) << "once through, then idle again";
  Hold({40, 0}, 0.2);
  // The finger is still down from Hold, so the strike arrives while the hero runs and the run clip
  // has to win.
  scene.events().Emit(Constant::ON_PERFORM_ATTACK);
  EXPECT_EQ(anim.currentClip(), CharacterVisual::kRunClip);
}

}  // namespace
}  // namespace gorvo::testing
