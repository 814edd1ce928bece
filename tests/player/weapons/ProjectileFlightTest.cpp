/*
 * Exercises how fired projectiles travel, what they hit and when they end. Each test gives a bare
 * RangeWeapon its range, piercing and effect value, launches one projectile from the origin with
 * Fire, and runs the scene up to chosen moments to check hits, position and whether it is still
 * live. Run lengths rest on a speed of 10 units a second and, for straight flights, a length of
 * one and a half times the range: a range of 200 gives 3 units in 0.3 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "player/weapons/BouncingBullet.h"
#include "player/weapons/BulletScene.h"
#include "player/weapons/DarkSoulBowBullet.h"
#include "player/weapons/ScaleBullet.h"

namespace gorvo::testing {
namespace {

class ProjectileFlight : public BulletScene {
 protected:
  // Enemies on the x axis at 1, 2, ... `count`, with small colliders.
  std::vector<RecordingEnemy*> Line(int count) {
    // With a collider of 0.1 and a projectile of 0.15, enemy i is met about 0.25 before x = i. The
    // meetings are thus 1 unit or 0.1 s apart, and a run can stop between two of them.
    std::vector<RecordingEnemy*> line;
    for (int i = 1; i <= count; ++i)
      line.push_back(AddEnemy("e" + std::to_string(i), {static_cast<float>(i), 0.0f}, false, 0.1f));
    return line;
  }
  // Adds up hits and not enemies hit, so a second hit on the same enemy also breaks an expected
  // total.
  static int TotalHits(const std::vector<RecordingEnemy*>& enemies) {
    int total = 0;
    for (const RecordingEnemy* e : enemies) total += e->hitsTaken();
    return total;
  }
};

// Piercing counts the enemies passed through before the last hit, so 0 gives one hit and 2 gives
// three; piercingAll overrides it and reaches all five even with 0.
struct PiercingCase {
  std::string name;
  int piercing;
  bool piercingAll;
  int hits;  // of the five enemies in its way, the nearest first
};

class Piercing : public ProjectileFlight, public ::testing::WithParamInterface<PiercingCase> {};

// In 0.6 s the projectile covers 6 units, beyond the fifth enemy at 5 but short of 7.5, so one
// that has ended by then was ended by a hit.
TEST_P(Piercing, EndsTheFlightAfterItsLastAllowedHit) {
  const PiercingCase& c = GetParam();
  RangeWeapon* weapon = AddRangeWeapon(500.0f, c.piercing);  // 7.5 units of flight
  const std::vector<RecordingEnemy*> line = Line(5);
  WeaponDataConfig row = BulletRow("WeaponBullet");
  const engine::Prefab prefab = WeaponBulletTemplate(row);
  auto* bullet = Fire(prefab, *weapon, {0.0f, 0.0f});
  // Set after Fire has initialised the projectile and before the first frame, so it is in force at
  // the first contact.
  bullet->piercingAll = c.piercingAll;

  Run(0.6f);  // past the fifth enemy, short of the flight's end
  for (size_t i = 0; i < line.size(); ++i)
    EXPECT_EQ(line[i]->hitsTaken(), static_cast<int>(i) < c.hits ? 1 : 0) << "enemy " << i + 1;
  EXPECT_EQ(Live(bullet), c.piercingAll) << "only a projectile that pierces all flies on";
  EXPECT_FLOAT_EQ(line[0]->lastHit().value, 10.0f) << "the weapon's damage";
}

INSTANTIATE_TEST_SUITE_P(WeaponBullet, Piercing,
                         ::testing::Values(PiercingCase{"none", 0, false, 1}, PiercingCase{"two", 2, false, 3},
                                           PiercingCase{"all", 0, true, 5}),
                         CaseName<PiercingCase>);

// Turned by 90 degrees, it flies along y. After 0.35 s it rests at 3.0 and not 3.5, so the last
// frame stops at the end of the path instead of overshooting.
TEST_F(ProjectileFlight, NothingHitEndsAfterOneAndAHalfTimesTheRange) {
  RangeWeapon* weapon = AddRangeWeapon(200.0f);  // 3 units at 10 a second: 0.3 s
  const engine::Prefab prefab = WeaponBulletTemplate(BulletRow("WeaponBullet"));
  auto* bullet = Fire(prefab, *weapon, {0.0f, 0.0f}, 90.0f);

  Run(0.25f);
  ASSERT_TRUE(Live(bullet));
  EXPECT_NEAR(bullet->transform().position().y, 2.5f, 0.05f);
  Run(0.1f);
  EXPECT_FALSE(Live(bullet));
  EXPECT_NEAR(bullet->transform().position().y, 3.0f, 1e-3f);
}

// At 0.2 s it is at x 2, past the enemy, and at 0.4 s it has turned at 3 and is back near 2, not
// yet touching. The 4 units home to x = -1 take until about 0.7 s, inside the total of 0.75. The
// piercing of 3 leaves room for both hits.
TEST_F(ProjectileFlight, BoomerangHitsTheSameEnemyOutAndBack) {
  RangeWeapon* weapon = AddRangeWeapon(200.0f, 3);
  RecordingEnemy* enemy = AddEnemy("in the way", {1.5f, 0.0f}, false, 0.1f);
  const engine::Prefab prefab = WeaponBulletTemplate(BulletRow("BoomerangBullet"));
  auto* bullet = Fire(prefab, *weapon, {0.0f, 0.0f});

  Run(0.2f);
  EXPECT_EQ(enemy->hitsTaken(), 1) << "on the way out";
  // It comes back to where the player is when it turns (at 3 units, 0.3 s), past the enemy.
  player->transform().SetPosition({-1.0f, 0.0f, 0.0f});
  Run(0.2f);
  EXPECT_TRUE(Live(bullet));
  EXPECT_EQ(enemy->hitsTaken(), 1);
  Run(0.35f);
  EXPECT_EQ(enemy->hitsTaken(), 2) << "and again on the way back";
  EXPECT_FALSE(Live(bullet)) << "back at the player";
  EXPECT_NEAR(bullet->transform().position().x, -1.0f, 1e-3f);
}

// The effect value of 3 becomes the number of hits, while a piercing of 0 would end an ordinary
// projectile at the first. At 0.25 s it has gone 2.5 units and met the enemies at 1 and 2; the
// third is met at about 2.75.
TEST_F(ProjectileFlight, BouncingHitsEffectHitEnemiesWhateverItsPiercing) {
  RangeWeapon* weapon = AddRangeWeapon(500.0f, 0, 3);
  const std::vector<RecordingEnemy*> line = Line(5);
  WeaponDataConfig row = BulletRow("BouncingBullet");
  // Spinning without turning: each bounce flies on along the line.
  row.bullet->rotate = true;
  row.bullet->rotateSpeed = 1e-3f;
  auto* bullet = Fire<BouncingBullet>(WeaponBulletTemplate(row), *weapon, {0.0f, 0.0f});
  ASSERT_EQ(bullet->totalBounce, 3);

  Run(0.25f);
  EXPECT_EQ(TotalHits(line), 2);
  EXPECT_TRUE(Live(bullet)) << "bounced after each of the first two";
  Run(0.5f);
  EXPECT_EQ(line[0]->hitsTaken() + line[1]->hitsTaken() + line[2]->hitsTaken(), 3);
  EXPECT_EQ(TotalHits(line), 3);
  EXPECT_FALSE(Live(bullet)) << "the third hit ends it";
}

TEST_F(ProjectileFlight, BouncingTurnsToAWholeRandomHeading) {
  RangeWeapon* weapon = AddRangeWeapon(500.0f, 0, 2);
  RecordingEnemy* enemy = AddEnemy("first", {1.0f, 0.0f}, false, 0.1f);
  auto* bullet = Fire<BouncingBullet>(WeaponBulletTemplate(BulletRow("BouncingBullet")), *weapon, {0.0f, 0.0f});

  Run(0.1f);
  ASSERT_EQ(enemy->hitsTaken(), 1);
  ASSERT_TRUE(Live(bullet));
  const float heading = bullet->transform().rotationZ();
  EXPECT_FLOAT_EQ(heading, std::round(heading));
  // Taken after the bounce, so the stretch measured below is a single straight leg and not the way
  // in.
  const engine::Vec3 bouncedAt = bullet->transform().position();
  Run(0.2f);
  const engine::Vec2 travel = (bullet->transform().position() - bouncedAt).xy().Normalized();
  const engine::Vec2 expected = engine::Rotate({1.0f, 0.0f}, heading);
  EXPECT_NEAR(travel.x, expected.x, 1e-3f);
  EXPECT_NEAR(travel.y, expected.y, 1e-3f);
}

// The 110 frames last 1.83 s, just short of the 2 s lifetime, and the extra 0.25 s crosses it.
// Path length and distance from the start are tracked separately, since a wandering path may be
// long and still stay close.
TEST_F(ProjectileFlight, SoulWandersFacingItsWayUntilItsLifetimeEnds) {
  RangeWeapon* weapon = AddRangeWeapon(400.0f, 0, 2);  // 6 units around the bow, 2 s at most
  auto* bullet = Fire<DarkSoulBowBullet>(WeaponBulletTemplate(BulletRow("DarkSoulBowBullet")), *weapon, {0.0f, 0.0f});

  engine::Vec3 last = bullet->transform().position();
  float longest = 0.0f;
  float travelled = 0.0f;
  int moving = 0, facingTheWay = 0;
  const int frames = 110;
  for (int frame = 0; frame < frames; ++frame) {
    scene.Tick(kFrame);
    const engine::Vec3 now = bullet->transform().position();
    const engine::Vec2 step = (now - last).xy();
    // A step this short has no dependable direction, so it is left out of both counts.
    if (step.Magnitude() > 1e-3f) {
      ++moving;
      // A dot product above 0.5 means the heading is within 60 degrees of the way travelled.
      if (engine::Vec2::Dot(bullet->transform().right(), step.Normalized()) > 0.5f) ++facingTheWay;
    }
    travelled += step.Magnitude();
    longest = std::max(longest, now.xy().Magnitude());
    last = now;
  }
  // Facing the way along the curve; a frame's chord cuts across the tightest turns of a random
  // path, so a few frames may not.
  EXPECT_GE(facingTheWay, moving * 9 / 10);
  EXPECT_NEAR(travelled, 10.0f * kFrame * frames, 0.5f) << "at its speed";
  EXPECT_LT(longest, 6.0f * 1.5f) << "it stays around where it was loosed";
  ASSERT_TRUE(Live(bullet)) << "at 1.83 s";
  Run(0.25f);
  EXPECT_FALSE(Live(bullet)) << "gone at its lifetime, long before the end of its path";
}

// Linear from 1 to 3 over 0.3 s, the scale is 2 at 0.15 s and about 2.87 at 0.28 s. The run stops
// there because the projectile ends at 0.3 s. The starting scale is checked before any frame, so
// it has to be set at launch.
TEST_F(ProjectileFlight, ScaleGrowsAlongItsCurveOverTheFlight) {
  RangeWeapon* weapon = AddRangeWeapon(200.0f);  // 0.3 s of flight
  WeaponValues values;
  values["startScale"] = Number(1.0f);
  values["endScale"] = Number(3.0f);
  values["scaleCurve"] = Name("Linear");
  auto* bullet = Fire<ScaleBullet>(WeaponBulletTemplate(BulletRow("ScaleBullet", values)), *weapon, {0.0f, 0.0f});
  EXPECT_FLOAT_EQ(bullet->transform().localScale().x, 1.0f);

  Run(0.15f);
  EXPECT_NEAR(bullet->transform().localScale().x, 2.0f, 0.1f);
  EXPECT_NEAR(bullet->transform().localScale().y, 2.0f, 0.1f);
  Run(0.13f);
  EXPECT_NEAR(bullet->transform().localScale().x, 2.9f, 0.1f);
}

}  // namespace
}  // namespace gorvo::testing
