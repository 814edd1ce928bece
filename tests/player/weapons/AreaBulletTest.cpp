/*
 * Fires three bullets that harm an area instead of a single target: a blast, an orb that zaps what
 * is near it, and a bottle that leaves a fire. Each test builds a template from a hand-written
 * row, gives it to a weapon, places enemies just inside and just outside the reach, and counts
 * their hits as Run moves time on. The waits add up from the shot, so the totals decide which hits
 * have happened. The weapon supplies the damage, 10 here, and the bullet decides who takes it,
 * when, and what share of it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/weapons/BulletScene.h"
#include "player/weapons/ExploseBullet.h"
#include "player/weapons/MolotovBullet.h"
#include "player/weapons/PlasmaBullet.h"

namespace gorvo::testing {
namespace {

class AreaBullet : public BulletScene {
 protected:
  // An enemy with a small collider, so that "within r" means its centre within r + 0.05.
  RecordingEnemy* At(const std::string& name, engine::Vec2 pos) { return AddEnemy(name, pos, false, 0.05f); }

  static WeaponValues ExploseValues(float fxScale) {
    WeaponValues values;
    values["hitFx"] = Name("TestBlast");
    values["fxScale"] = Number(fxScale);
    return values;
  }
  static WeaponValues MolotovValues() {
    WeaponValues values;
    values["rotateAngle"] = Number(360.0f);
    values["exploseFx"] = Name("TestBurst");
    values["fireFx"] = Name("TestFire");
    values["fadeFx"] = Name("TestFade");
    values["groundFx"] = Name("TestScorch");
    return values;
  }
};

TEST_F(AreaBullet, ExplosionAtTheEndOfItsFlightHitsEveryEnemyWithinHalfItsRange) {
  // EffectHit 200: a blast range of 2 units, reaching 1 unit. The flight ends at (3, 0).
  RangeWeapon* weapon = AddRangeWeapon(200.0f, 0, 200);
  // Distances from (3, 0): 0.9, 0.5 and 0.92, within the reach of 1. The outside group stands at
  // 1.2, 1.2 and 1.3, further than the small colliders can make up for.
  const std::vector<RecordingEnemy*> inside{At("above", {3.0f, 0.9f}), At("below", {3.0f, -0.5f}),
                                            At("ahead", {3.6f, 0.7f})};
  const std::vector<RecordingEnemy*> outside{At("far above", {3.0f, 1.2f}), At("far ahead", {4.2f, 0.0f}),
                                             At("behind", {1.8f, 0.5f})};
  auto* bullet =
      Fire<ExploseBullet>(WeaponBulletTemplate(BulletRow("ExploseBullet", ExploseValues(1.5f))), *weapon, {0.0f, 0.0f});
  EXPECT_FLOAT_EQ(bullet->ExploseRange(), 2.0f);

  // Three units of flight take 0.3 s. At 0.25 s the bullet is still under way, and the next run
  // ends at 0.35 s, after the blast.
  Run(0.25f);
  for (const RecordingEnemy* e : inside) EXPECT_EQ(e->hitsTaken(), 0) << "nothing before the blast";
  Run(0.1f);
  EXPECT_FALSE(Live(bullet));
  for (const RecordingEnemy* e : inside) {
    EXPECT_EQ(e->hitsTaken(), 1) << e->gameObject()->name();
    EXPECT_FLOAT_EQ(e->lastHit().value, 10.0f) << "through the weapon";
  }
  for (const RecordingEnemy* e : outside) EXPECT_EQ(e->hitsTaken(), 0) << e->gameObject()->name();
  const std::vector<PoolingObject*> blasts = Spawned("TestBlast");
  ASSERT_EQ(blasts.size(), 1u);
  // 2 x 1.5 = 3: the effect is scaled from the full range, while the enemies are hit within half
  // of it.
  EXPECT_FLOAT_EQ(blasts[0]->transform().localScale().x, 2.0f * 1.5f) << "the range times fxScale";
  EXPECT_NEAR(blasts[0]->transform().position().x, 3.0f, 1e-3f);
}

TEST_F(AreaBullet, TheEnemyTouchedIsHitThroughTheBlastOnly) {
  RangeWeapon* weapon = AddRangeWeapon(500.0f, 5, 200);  // piercing does nothing for a blast
  RecordingEnemy* touched = At("touched", {2.0f, 0.0f});
  // Stands 0.8 to the side of the enemy that is touched, so the blast is what reaches it.
  RecordingEnemy* beside = At("beside", {2.0f, 0.8f});
  RecordingEnemy* beyond = At("beyond", {4.0f, 0.0f});
  auto* bullet =
      Fire<ExploseBullet>(WeaponBulletTemplate(BulletRow("ExploseBullet", ExploseValues(1.0f))), *weapon, {0.0f, 0.0f});

  Run(1.0f);
  EXPECT_FALSE(Live(bullet)) << "the first touch sets it off";
  // One hit and not two: the contact sets the blast off but does no damage of its own.
  EXPECT_EQ(touched->hitsTaken(), 1);
  EXPECT_EQ(beside->hitsTaken(), 1);
  EXPECT_EQ(beyond->hitsTaken(), 0) << "it flew no further";
  EXPECT_EQ(Spawned("TestBlast").size(), 1u);
}

TEST_F(AreaBullet, PlasmaZapsEachEnemyNearItTenTimesASecondAndAnchorsItsLines) {
  // EffectHit 150: 1.5 units around the orb, crawling along +x at 0.5 units a second.
  RangeWeapon* weapon = AddRangeWeapon(5000.0f, 0, 150, 0.5f);
  // The orb moves 0.525 units in 1.05 s. This enemy is then sqrt(0.525² + 1.2²) = 1.31 away, still
  // within 1.5, so it misses no zap. The far one never comes closer than 2.
  RecordingEnemy* near = At("near", {0.0f, 1.2f});
  RecordingEnemy* near2 = At("near too", {0.25f, -1.0f});
  RecordingEnemy* far = At("far", {0.0f, 2.0f});
  WeaponValues values;
  values["lightningPrf"] = Name("TestLine");
  values["interval"] = Number(0.1f);
  auto* bullet = Fire<PlasmaBullet>(WeaponBulletTemplate(BulletRow("PlasmaBullet", values)), *weapon, {0.0f, 0.0f});

  Run(0.1f);
  ASSERT_EQ(near->hitsTaken(), 1);
  ASSERT_EQ(bullet->lstLight.size(), 2u) << "a line to each collider found";
  LightningTrail* line = bullet->lstLight[0].Get();
  ASSERT_NE(line, nullptr);
  // Less than one interval, so no new zap comes, but the orb has moved and the line must have
  // followed it.
  Run(0.05f);
  // Re-drawn from where the orb is now to the end it was given.
  const engine::Vec3 mid = engine::Vec3::Lerp(bullet->transform().position(), line->endPos, 0.5f);
  EXPECT_NEAR(line->transform().position().x, mid.x, 1e-4f);
  EXPECT_NEAR(line->transform().position().y, mid.y, 1e-4f);

  Run(0.9f);  // 1.05 s in
  // Zaps fall at 0.1, 0.2 and so on up to 1.0 s, which makes ten. Stopping at 1.05 s keeps the
  // count clear of the next one.
  EXPECT_EQ(near->hitsTaken(), 10);
  EXPECT_EQ(near2->hitsTaken(), 10);
  EXPECT_EQ(far->hitsTaken(), 0);
  EXPECT_FLOAT_EQ(near->lastHit().value, 10.0f);
  // Lines last 0.15 s and one zap comes every 0.1 s: only the last two zaps' lines remain.
  EXPECT_LE(bullet->lstLight.size(), 4u);
  for (const engine::Ref<LightningTrail>& l : bullet->lstLight)
    EXPECT_TRUE(Live(l.Get())) << "ended lines are forgotten";
}

TEST_F(AreaBullet, MolotovFireBurnsWhatStandsInItOnceASecondByItsShareUntilItsTime) {
  RangeWeapon* weapon = AddRangeWeapon(200.0f, 0, 3);  // 3 units of flight, a fire of 3 s
  weapon->burnShare = 0.5f;
  // The fire is drawn at UnitRange x 0.5 = 1 and reaches 0.5 units from (3, 0).
  RecordingEnemy* inside = At("inside", {3.0f, 0.35f});
  RecordingEnemy* inside2 = At("inside too", {3.3f, -0.3f});
  RecordingEnemy* outside = At("outside", {3.0f, 0.7f});
  auto* bottle =
      Fire<MolotovBullet>(WeaponBulletTemplate(BulletRow("MolotovBullet", MolotovValues())), *weapon, {0.0f, 0.0f});
  EXPECT_FLOAT_EQ(bottle->BurnRadius(), 0.5f);

  Run(0.15f);
  // A full turn over 0.3 s is 1200 degrees a second, so the tolerance of 15 degrees allows for
  // about 0.0125 s of flight.
  EXPECT_NEAR(bottle->transform().rotationZ(), 180.0f, 15.0f) << "half its turn over half its flight";
  Run(0.2f);  // it caught at 0.3 s
  EXPECT_TRUE(bottle->explosed);
  EXPECT_EQ(Spawned("TestBurst").size(), 1u);
  EXPECT_EQ(Spawned("TestFire").size(), 1u);
  EXPECT_EQ(inside->hitsTaken(), 1) << "as it catches";
  EXPECT_FLOAT_EQ(inside->lastHit().value, 5.0f) << "Damage x burnShare";
  EXPECT_FLOAT_EQ(inside->lastHit().pushBackForce, 0.0f);
  // The fire burns as it catches and then once a second: at 0.3, 1.3 and 2.3 s. The waits stop
  // shortly before or after those moments to pin them down.
  Run(0.9f);  // 1.25 s
  EXPECT_EQ(inside->hitsTaken(), 1);
  Run(0.1f);  // 1.35 s
  EXPECT_EQ(inside->hitsTaken(), 2);
  Run(1.0f);  // 2.35 s
  EXPECT_EQ(inside->hitsTaken(), 3);
  EXPECT_EQ(inside2->hitsTaken(), 3);
  EXPECT_TRUE(Live(bottle));
  Run(1.0f);  // 3.35 s: out at 3.3 s
  EXPECT_FALSE(Live(bottle));
  EXPECT_TRUE(Spawned("TestFire").empty()) << "the fire is taken back";
  EXPECT_EQ(Spawned("TestFade").size(), 1u);
  EXPECT_EQ(Spawned("TestScorch").size(), 1u);
  // Well past the end at 3.3 s, to show that no fourth burn comes when the fire goes out or later.
  Run(3.0f);
  EXPECT_EQ(inside->hitsTaken(), 3) << "three seconds of fire";
  EXPECT_EQ(outside->hitsTaken(), 0);
}

TEST_F(AreaBullet, MolotovCatchesAtItsFirstHitAndIgnoresTheNext) {
  RangeWeapon* weapon = AddRangeWeapon(500.0f, 0, 2);
  weapon->burnShare = 0.25f;
  RecordingEnemy* first = At("first", {1.0f, 0.0f});
  // 0.4 units behind the first enemy, so a fire lit just short of x = 1 still reaches it although
  // the bottle never does.
  RecordingEnemy* next = At("next", {1.4f, 0.0f});
  auto* bottle =
      Fire<MolotovBullet>(WeaponBulletTemplate(BulletRow("MolotovBullet", MolotovValues())), *weapon, {0.0f, 0.0f});

  Run(0.5f);
  EXPECT_TRUE(bottle->explosed);
  EXPECT_LT(bottle->transform().position().x, 1.0f) << "it stopped where it broke";
  EXPECT_EQ(Spawned("TestBurst").size(), 1u) << "once";
  EXPECT_EQ(first->hitsTaken(), 1);
  // 10 x 0.25 = 2.5, the fire's share. A blow from the bottle itself would have shown as a second
  // hit or a larger value.
  EXPECT_FLOAT_EQ(first->lastHit().value, 2.5f);
  EXPECT_EQ(next->hitsTaken(), 1) << "burnt, never struck by the bottle";
}

}  // namespace
}  // namespace gorvo::testing
