/*
 * Runs each tower class in a simulated scene and checks what its attack does to the enemies around
 * it. Adjust fills the table with one kind per tower type, a test places enemies and then a tower,
 * and Run steps the frames so that the tower's own timer fires. Most expectations hang on that
 * timing: at two attacks a second the first comes at 0.5 s and the second at 1.0 s, so a run is
 * cut between them to look at a single attack. Hits are read from the recording enemies, bullets
 * and effects from the pooled objects still live.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "defences/BombTower.h"
#include "defences/GunTower.h"
#include "defences/LazerArm.h"
#include "defences/LazerTower.h"
#include "defences/RocketTower.h"
#include "defences/TowerScene.h"
#include "engine/scene/GameObject.h"

namespace gorvo {
namespace {

using engine::Vec2;
using engine::Vec3;
using testing::LevelRow;
using testing::RecordingEnemy;
using testing::TowerKind;
using T = ETowerType;

// Angle of a direction in degrees, counter-clockwise from +x, in the range -180 to 180, so it can
// be compared with rotations of the transforms.
float Degrees(Vec2 v) { return std::atan2(v.y, v.x) * engine::kRadToDeg; }

// The eight kinds on the table, one per type, each as plain as its rule allows: damage base 10
// (20 a hit at level 1), two ticks a second, five units of range. The Heavy_Tower type carries a
// turning laser (a kind may take any class).
class TowerKinds : public testing::TowerScene {
 protected:
  static constexpr float kSlow = 40.0f;

  void Adjust(DataTower& table) override {
    TowerKindDef gun = TowerKind("GunTower", {LevelRow(10, 2, 500)});
    // Three parallel muzzles set 0.3 apart across the head. The sideways offsets make each
    // bullet's angle to the same enemy slightly different, which the aiming test relies on.
    gun.muzzles = {{{0.5f, -0.3f}, 0.0f}, {{0.5f, 0.0f}, 0.0f}, {{0.5f, 0.3f}, 0.0f}};
    gun.hitFx = kHit;
    gun.shotFx = kShot;
    table.dicTower[T::Gun_Tower] = gun;
    table.dicTower[T::Flame_Tower] = TowerKind("FlameTower", {LevelRow(10, 2, 500)}, "FlameTowerBullet");
    TowerDataConfig ice = LevelRow(10, 2, 500);
    ice.effectHit = kSlow;
    table.dicTower[T::Ice_Tower] = TowerKind("IceTower", {ice}, "IceTowerBullet");

    TowerDataConfig blast = LevelRow(10, 2, 800);
    blast.effectHit = 200;  // a burst 2 units across
    TowerKindDef bomb = TowerKind("BombTower", {blast}, "BombTowerBullet");
    bomb.bullet->speed = 30.0f;  // up 15 and down 15: a second in the air
    // A bomb hurts by its burst and not by touching enemies on its way, so its bullet carries no
    // trigger radius.
    bomb.bullet->radius.reset();
    bomb.muzzles = {{{0.0f, 0.4f}, 90.0f}};
    bomb.hitFx = kBlast;
    table.dicTower[T::Bomb_Tower] = bomb;
    TowerKindDef rocket = TowerKind("RocketTower", {blast}, "RocketTowerBullet");
    rocket.bullet->radius.reset();
    // The rocket muzzles point along -90 degrees of the head, so the head has to stand 90 degrees
    // ahead of the aim for the rockets to leave towards the target.
    rocket.muzzles = {{{-0.2f, -0.5f}, -90.0f}, {{0.2f, -0.5f}, -90.0f}};
    rocket.animDelay = 0.3f;
    rocket.randomRadius = 0.5f;
    rocket.hitFx = kBlast;
    table.dicTower[T::Rocket_Tower] = rocket;

    TowerKindDef lightning = TowerKind("LightningTower", {LevelRow(10, 2, 400)}, "");
    lightning.muzzles = {{{0.0f, 0.5f}, 90.0f}};
    lightning.lightning = kLine;
    table.dicTower[T::Lightning_Tower] = lightning;

    TowerDataConfig beam = LevelRow(10, 4, 400);
    // At 100 percent a single roll would make a critical hit, so a plain hit shows that the laser
    // does not roll.
    beam.critChance = 100;  // never rolled
    TowerKindDef lazer = TowerKind("LazerTower", {beam}, "");
    lazer.muzzles = {{{0.3f, 0.0f}, 0.0f}, {{-0.3f, 0.0f}, 180.0f}};
    lazer.lazer.emplace();
    lazer.lazer->sprite = "laser_beam";
    lazer.rotateSpeed = 0.0f;
    lazer.shotFx = kShot;
    table.dicTower[T::Lazer_Tower] = lazer;
    // The table already holds its own copy of the kind, so this changes only the Heavy_Tower
    // entry: one laser stands still and the other turns 90 degrees a second.
    lazer.rotateSpeed = 90.0f;
    table.dicTower[T::Heavy_Tower] = lazer;
  }
  // The slots lie 20 units apart, more than the longest range of 8, so towers on both do not reach
  // each other's enemies.
  std::vector<Vec2> SlotPoints() const override { return {{0.0f, 0.0f}, {0.0f, -20.0f}}; }
};

TEST_F(TowerKinds, AGunWithThreeMuzzlesFiresThreeBulletsEachAimedFromItsMuzzle) {
  RecordingEnemy* enemy = AddEnemy("walker", {2.0f, 3.0f});
  Tower* gun = Place(T::Gun_Tower, 1);
  ASSERT_NE(dynamic_cast<GunTower*>(gun), nullptr);
  Run(0.5f);

  const std::vector<TowerBullet*> shot = Bullets(T::Gun_Tower);
  ASSERT_EQ(shot.size(), 3u);
  EXPECT_NEAR(Degrees(gun->gunTransform->transform().right()), Degrees({2.0f, 3.0f}), 0.01f) << "the head aims";
  EXPECT_EQ(Live(kShot).size(), 3u) << "a flash at every muzzle";
  for (size_t i = 0; i < shot.size(); ++i) {
    const Vec3 muzzle = gun->lstFirePos[i]->transform().position();
    EXPECT_NEAR(shot[i]->transform().rotationZ(), Degrees((enemy->transform().position() - muzzle).xy()), 0.01f);
    EXPECT_FLOAT_EQ(shot[i]->maxDistance, 7.5f) << "1.5 x the range";
  }

  // This ends at 0.9 s, before the second volley at 1.0 s. The enemy is about 3.6 units away, so
  // at speed 10 the three bullets have landed by then.
  Run(0.4f);
  EXPECT_EQ(enemy->hitsTaken(), 3);
  EXPECT_FLOAT_EQ(enemy->lastHit().value, 20.0f);
  EXPECT_EQ(Live(kHit).size(), 3u);
  EXPECT_TRUE(Bullets(T::Gun_Tower).empty()) << "piercing 0: each ends on its hit";
}

TEST_F(TowerKinds, AFlameSetsItsTargetBurningWithTheHitsDamage) {
  RecordingEnemy* burning = AddEnemy("walker", {-2.0f, 2.0f});
  Place(T::Flame_Tower, 1);
  Run(0.8f);
  ASSERT_EQ(burning->hitsTaken(), 1);
  EXPECT_GT(burning->burningDispose.activeCount(), 0u);
  // With the tower gone before its second shot, a further hit can only come from the burn. The
  // puff lands between 0.5 and 0.8 s, so the run to 1.8 s holds the first burn tick but not a
  // second.
  slots->ClearTower();
  Run(1.0f);
  EXPECT_EQ(burning->hitsTaken(), 2) << "the burn's first tick, a second after the hit";
  EXPECT_FLOAT_EQ(burning->lastHit().value, 20.0f);
}

TEST_F(TowerKinds, AShardSlowsItsTargetByTheEffect) {
  RecordingEnemy* slowed = AddEnemy("runner", {0.0f, 3.0f});
  Place(T::Ice_Tower, 1);
  Run(0.8f);
  ASSERT_EQ(slowed->hitsTaken(), 1);
  EXPECT_TRUE(slowed->slowHit);
  EXPECT_FLOAT_EQ(slowed->slowHitValue, kSlow);
}

TEST_F(TowerKinds, ABombBurstsWhereItsTargetStoodAtTheLaunch) {
  RecordingEnemy* target = AddEnemy("walker", {0.0f, 5.0f});
  Place(T::Bomb_Tower, 1);
  Run(0.5f);
  ASSERT_EQ(Bullets(T::Bomb_Tower).size(), 1u);
  // The target walks off and dies; another walks onto the spot.
  target->transform().SetPosition(Vec3{3.0f, 5.0f, 0.0f});
  // Moving and killing the target after the launch separates the place aimed at from the enemy
  // aimed at: the bomb still has to burst at (0, 5).
  target->isAlive = false;
  RecordingEnemy* near = AddEnemy("near", {0.6f, 5.0f});
  RecordingEnemy* off = AddEnemy("off", {-1.4f, 5.0f});
  // 57 frames leave the bomb just short of its one second in the air, and the 6 frames after them
  // carry it past.
  Run(0.95f);
  EXPECT_TRUE(Live(kBlast).empty()) << "still in the air";

  Run(0.1f);
  const std::vector<PoolingObject*> blasts = Live(kBlast);
  ASSERT_EQ(blasts.size(), 1u);
  EXPECT_NEAR(Vec3::Distance(blasts[0]->transform().position(), {0.0f, 5.0f, 0.0f}), 0.0f, 1e-3f);
  // An effectHit of 200 is a burst 2 units across. For the bomb the effect's scale is that
  // diameter divided by 1.5, about 1.33, whereas the rocket's is the diameter itself.
  EXPECT_NEAR(blasts[0]->transform().localScale().x, 2.0f / 1.5f, 1e-4f);
  EXPECT_EQ(near->hitsTaken(), 1) << "within the burst's radius of 1";
  EXPECT_FLOAT_EQ(near->lastHit().value, 20.0f);
  EXPECT_EQ(off->hitsTaken(), 0) << "1.4 away, its body outside the burst";
}

TEST_F(TowerKinds, RocketsLeaveAfterTheDelayAndBurstAroundTheAimPoint) {
  RecordingEnemy* target = AddEnemy("walker", {3.0f, 4.0f});
  auto* rocket = dynamic_cast<RocketTower*>(Place(T::Rocket_Tower, 1));
  ASSERT_NE(rocket, nullptr);
  Run(0.5f);
  EXPECT_TRUE(Bullets(T::Rocket_Tower).empty()) << "the attack plays first";
  // For a target at (3, 4) the aim is about 53.13 degrees, so the head stands at about 143.13 and
  // its muzzles, at -90, point back along the aim.
  EXPECT_NEAR(rocket->gunTransform->transform().rotationZ(), rocket->angleDir + 90.0f, 0.01f);
  EXPECT_NEAR(rocket->angleDir, Degrees({3.0f, 4.0f}), 0.01f);
  // The attack starts at 0.5 s and animDelay adds 0.3 s, so the rockets appear at 0.8 s.
  Run(0.3f);
  ASSERT_EQ(Bullets(T::Rocket_Tower).size(), 2u) << "one from each muzzle";

  target->transform().SetPosition(Vec3{30.0f, 30.0f, 0.0f});  // out of range: no further shots
  // The second attack would start at 1.0 s but finds nobody in range, so just the first pair
  // bursts. Each rocket lands within randomRadius, 0.5, of the point where the target stood at the
  // launch.
  Run(1.0f);
  const std::vector<PoolingObject*> blasts = Live(kBlast);
  ASSERT_EQ(blasts.size(), 2u);
  for (const PoolingObject* blast : blasts)
    EXPECT_LE(Vec3::Distance(blast->transform().position(), {3.0f, 4.0f, 0.0f}), 0.5f + 1e-3f);
  EXPECT_NEAR(blasts[0]->transform().localScale().x, 2.0f, 1e-4f) << "the rocket's burst is drawn at its size";
}

TEST_F(TowerKinds, ARocketTowerRemovedBeforeItsLaunchLaunchesNothing) {
  AddEnemy("walker", {3.0f, 4.0f});
  Place(T::Rocket_Tower, 1);
  Run(0.5f);
  // The tower is cleared between the start of the attack at 0.5 s and the launch due at 0.8 s, so
  // the pending launch has to go with it.
  slots->ClearTower();
  Run(0.5f);
  EXPECT_TRUE(Bullets(T::Rocket_Tower).empty());
}

TEST_F(TowerKinds, LightningStrikesEveryLivingEnemyInRangeEachWithItsLine) {
  std::vector<RecordingEnemy*> living{AddEnemy("a", {1.0f, 1.0f}), AddEnemy("b", {-2.0f, 2.5f}),
                                      AddEnemy("c", {0.5f, -3.0f})};
  RecordingEnemy* dead = AddEnemy("dead", {2.0f, 0.0f});
  dead->isAlive = false;
  // The range is 4 units: the living enemies are about 1.4, 3.2 and 3.0 away and this one is 5.
  // The dead one, at 2, is left out for being dead and not for its distance.
  RecordingEnemy* far = AddEnemy("far", {5.0f, 0.0f});
  Tower* tower = Place(T::Lightning_Tower, 1);
  Run(0.5f);

  for (RecordingEnemy* e : living) EXPECT_EQ(e->hitsTaken(), 1);
  EXPECT_EQ(dead->hitsTaken(), 0);
  EXPECT_EQ(far->hitsTaken(), 0);
  const std::vector<PoolingObject*> lines = Live(kLine);
  ASSERT_EQ(lines.size(), living.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto* line = dynamic_cast<LightningTrail*>(lines[i]);
    ASSERT_NE(line, nullptr);
    bool toOne = false;
    // The lines may come in a different order from the enemies, so each end is compared with every
    // struck enemy's position.
    for (RecordingEnemy* e : living) toOne = toOne || Vec3::Distance(line->endPos, e->transform().position()) < 1e-4f;
    EXPECT_TRUE(toOne) << "every line ends on a struck enemy";
  }
  EXPECT_TRUE(Bullets(T::Lightning_Tower).empty());
  EXPECT_NE(tower, nullptr);
}

TEST_F(TowerKinds, EveryLaserBeamHitsWhatLiesAlongItOnEveryTickAndNeverCrits) {
  RecordingEnemy* ahead = AddEnemy("ahead", {2.0f, 0.0f});
  RecordingEnemy* behind = AddEnemy("behind", {-3.5f, 0.0f});
  RecordingEnemy* aside = AddEnemy("aside", {0.0f, 2.0f});
  // The beams start 0.3 from the centre and are 4 long, so they reach x = 4.3 and x = -4.3. This
  // enemy at 4.8 lies past the end, the one at -3.5 lies on the second beam.
  RecordingEnemy* beyond = AddEnemy("beyond", {4.8f, 0.0f});
  auto* lazer = dynamic_cast<LazerTower*>(Place(T::Lazer_Tower, 1));
  ASSERT_NE(lazer, nullptr);
  ASSERT_EQ(lazer->lstLazerArm.size(), 2u);
  EXPECT_FLOAT_EQ(lazer->lstLazerArm[0]->Lenght(), 4.0f);

  Run(0.25f);
  EXPECT_EQ(ahead->hitsTaken(), 1);
  EXPECT_EQ(behind->hitsTaken(), 1);
  EXPECT_EQ(aside->hitsTaken(), 0);
  EXPECT_EQ(beyond->hitsTaken(), 0);
  EXPECT_FALSE(ahead->lastHit().crit);
  EXPECT_EQ(Live(kShot).size(), 2u) << "a spark at every beam's end";
  // Four ticks a second: one fell in the first 0.25 s and three more fall here, each hitting the
  // same enemy again.
  Run(0.75f);
  EXPECT_EQ(ahead->hitsTaken(), 4);
}

TEST_F(TowerKinds, OutsideGameplayALaserFiresOnAndTheOthersDoNot) {
  // The pause is set before the towers are placed, so the whole second passes outside gameplay.
  // Both enemies are 2 units from their tower and would be hit if both fired.
  game->State = GameState::Pause;
  RecordingEnemy* onBeam = AddEnemy("on_beam", {2.0f, 0.0f});
  RecordingEnemy* byGun = AddEnemy("by_gun", {0.0f, -18.0f});
  Place(T::Lazer_Tower, 1, 0);
  Place(T::Gun_Tower, 1, 1);
  Run(1.0f);
  EXPECT_EQ(onBeam->hitsTaken(), 4);
  EXPECT_EQ(byGun->hitsTaken(), 0);
  EXPECT_TRUE(Bullets(T::Gun_Tower).empty());
}

TEST_F(TowerKinds, TheLaserHeadTurnsEveryFrameAndItsBeamsWithIt) {
  Tower* lazer = Place(T::Heavy_Tower, 1);
  // Counted after the placing, so the number includes the tower's own listener; clearing the tower
  // has to bring it down by exactly one.
  const size_t listeners = scene.events().ListenerCount(Constant::TIMER_UPDATE_EVENT);
  Run(1.0f);
  EXPECT_NEAR(lazer->gunTransform->transform().localRotationZ(), 90.0f, 0.01f);
  auto* turning = dynamic_cast<LazerTower*>(lazer);
  ASSERT_NE(turning, nullptr);
  EXPECT_NEAR(Degrees(turning->lstLazerArm[0]->transform().right()), 90.0f, 0.01f);

  // The reference reads null once the arm is destroyed, so it can be asked after the clearing,
  // where a plain pointer would dangle. The frame after ClearTower lets the destruction take
  // effect.
  const engine::Ref<LazerArm> arm = turning->lstLazerArm[0];
  slots->ClearTower();
  Frame();
  EXPECT_EQ(scene.events().ListenerCount(Constant::TIMER_UPDATE_EVENT), listeners - 1) << "the turning stops";
  EXPECT_EQ(arm.Get(), nullptr) << "the beams go with the tower";
}

}  // namespace
}  // namespace gorvo
