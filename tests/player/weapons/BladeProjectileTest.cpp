/*
 * Exercises what melee blades release, the bombs a TimerBomb plants and the spikes a CatiClub
 * bursts, and the cancelling of projectile timers on despawn. A test builds a row, equips it on an
 * arm away from the player, then swings with PerformAttack or reports a hit through OnHit, and
 * steps the scene in frames of 1/60 s. Results are read from the hits the enemies recorded and
 * from the lists of spawned objects. Those lists are found by keys holding the row's ID, which
 * BulletRow makes from the bullet class, so the keys in Bombs and Spikes must follow that naming.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "player/weapons/BulletScene.h"
#include "player/weapons/CatiClub.h"
#include "player/weapons/CatiSpike.h"
#include "player/weapons/DarkSoulBowBullet.h"
#include "player/weapons/MolotovBullet.h"
#include "player/weapons/PlasmaBullet.h"
#include "player/weapons/TimerBomb.h"
#include "player/weapons/TimerBombBullet.h"
#include "player/weapons/TimerBombHurtBox.h"
#include "player/weapons/WeaponArm.h"

namespace gorvo::testing {
namespace {

// Blades held by a bare arm far from the player (out of their range probe's reach, so they never
// attack on their own) and without a motion, so an attack leaves the blade out until the test
// is done with it.
class BladeProjectile : public BulletScene {
 protected:
  // Enemies at x 10.3 and 10.6 stand in the blade's way, while those placed around (5, 5) are hit
  // only by what the weapon releases.
  static constexpr engine::Vec2 kArmAt{10.0f, 0.0f};

  // Gives null when the template yields no object or its root has no T, so callers assert before
  // using the result. The motion is dropped after InitWeapon has run, so nothing the setup puts
  // there survives.
  template <typename T>
  T* Equip(const WeaponDataConfig& row) {
    engine::GameObject* armObject = scene.CreateObject("arm");
    armObject->transform().SetPosition(kArmAt);
    auto* arm = armObject->AddComponent<WeaponArm>();
    engine::GameObject* root = scene.Instantiate(WeaponTemplate(row));
    auto* weapon = root ? root->GetComponent<T>() : nullptr;
    if (!weapon) return nullptr;
    weapon->InitWeapon(row, *arm);
    weapon->motion.reset();
    return weapon;
  }

  // Extends a bullet row with the blade's own values, so one row describes both. The ID still
  // comes from the bullet class, not from cls. At the scene's range ratio a range of 100 is 1
  // unit, and the damage of 10 is the number the hit checks compare with.
  static WeaponDataConfig BladeRow(const std::string& cls, const std::string& bulletClass, WeaponValues values = {}) {
    WeaponDataConfig row = BulletRow(bulletClass, std::move(values));
    row.weaponClass = cls;
    row.motion = EWeaponMotion::Thrust;
    row.damage = 10.0f;
    row.range = 100.0f;
    row.pushback = 1.0f;
    row.weaponLenght = 0.8f;
    return row;
  }

  // The loop names four frames, animSprite0 to animSprite3, showing bomb_0 to bomb_3; the tick
  // test wraps its expected names at the same four.
  TimerBomb* EquipTimerBomb(float timeExplose = 3.0f) {
    WeaponValues values;
    values["timeExplose"] = Number(timeExplose);
    values["minAnimTime"] = Number(0.1f);
    values["animCurve"] = Name("InQuad");
    values["hitFx"] = Name("TestBlast");
    for (int i = 0; i < 4; ++i) values["animSprite" + std::to_string(i)] = Name("bomb_" + std::to_string(i));
    WeaponDataConfig row = BladeRow("TimerBomb", "TimerBombBullet", values);
    row.effectHit = 200;  // a blast reaching 1 unit
    return Equip<TimerBomb>(row);
  }

  // Objects of another class under the key are left out rather than returned as null, so the size
  // counts real bombs and each entry can be used directly.
  std::vector<TimerBombBullet*> Bombs() const {
    std::vector<TimerBombBullet*> out;
    for (PoolingObject* o : Spawned("Weapon/test_TimerBombBullet/bullet"))
      if (auto* bomb = dynamic_cast<TimerBombBullet*>(o)) out.push_back(bomb);
    return out;
  }
  std::vector<CatiSpike*> Spikes() const {
    std::vector<CatiSpike*> out;
    for (PoolingObject* o : Spawned("Weapon/test_CatiSpike/bullet"))
      if (auto* spike = dynamic_cast<CatiSpike*>(o)) out.push_back(spike);
    return out;
  }
  // Skips the swing, so the target need not touch the blade; firstHit is set by hand because no
  // PerformAttack comes before. Gives null unless exactly one bomb is out, so it only works for
  // the first bomb of a scene.
  TimerBombBullet* PlantOn(TimerBomb& weapon, Enemy& target) {
    weapon.firstHit = true;
    weapon.OnHit(&target);
    const std::vector<TimerBombBullet*> bombs = Bombs();
    return bombs.size() == 1 ? bombs[0] : nullptr;
  }
  // The small collider keeps reach checks close to distances between centres: with a blast of 1
  // unit, an enemy 0.9 away is hit and one 1.3 away is missed, since its near edge is still 1.25
  // away.
  RecordingEnemy* At(const std::string& name, engine::Vec2 pos) { return AddEnemy(name, pos, false, 0.05f); }
};

// Both enemies lie along the blade, 0.3 and 0.6 from the arm, so a bomb for each touch would show
// up as two.
TEST_F(BladeProjectile, TimerBombBladePlantsOneBombAnAttackAndDealsNoDamage) {
  TimerBomb* weapon = EquipTimerBomb();
  ASSERT_NE(weapon, nullptr);
  ASSERT_NE(dynamic_cast<TimerBombHurtBox*>(weapon->weaponHurtBox.Get()), nullptr);
  RecordingEnemy* first = AddEnemy("on the blade", {10.3f, 0.0f}, false, 0.1f);
  RecordingEnemy* second = AddEnemy("on the blade too", {10.6f, 0.0f}, false, 0.1f);

  weapon->PerformAttack();
  Run(0.1f);
  ASSERT_EQ(Bombs().size(), 1u) << "one bomb for the attack, however many it touches";
  // Which enemy gets the bomb depends on the order in which the contacts are reported, so either
  // is accepted.
  EXPECT_EQ(Bombs()[0]->targetE.Get() == first || Bombs()[0]->targetE.Get() == second, true);
  EXPECT_EQ(first->hitsTaken() + second->hitsTaken(), 0) << "the blade itself does no damage";

  // With no motion to end the swing, the test ends it. The first bomb is only about 0.2 s into its
  // 3 s fuse by the last check, which is why two are counted and not one.
  weapon->AttackDone();
  weapon->PerformAttack();
  Run(0.1f);
  EXPECT_EQ(Bombs().size(), 2u) << "the next attack plants again";
}

// The fuse is crossed between 1.0 + 1.9 = 2.9 s and 3.05 s. The neighbour at (6, 5.9) is 0.9 from
// where the target has walked to but about 1.35 from where it was planted, so its hit shows that
// the blast is centred on the moved bomb.
TEST_F(BladeProjectile, TimerBombFollowsItsTargetAndBlowsAfterItsFuse) {
  TimerBomb* weapon = EquipTimerBomb(3.0f);
  RecordingEnemy* target = At("target", {5.0f, 5.0f});
  TimerBombBullet* bomb = PlantOn(*weapon, *target);
  ASSERT_NE(bomb, nullptr);
  EXPECT_EQ(bomb->icon->sprite(), "bomb_0");

  Run(1.0f);
  target->transform().SetPosition({6.0f, 5.0f, 0.0f});  // it walks on, the bomb with it
  RecordingEnemy* beside = At("beside", {6.0f, 5.9f});
  RecordingEnemy* away = At("away", {6.0f, 6.3f});
  Run(1.9f);  // 2.9 s
  EXPECT_TRUE(Live(bomb));
  EXPECT_NEAR(bomb->transform().position().x, 6.0f, 1e-4f);
  EXPECT_EQ(target->hitsTaken() + beside->hitsTaken(), 0);
  Run(0.15f);
  EXPECT_FALSE(Live(bomb));
  EXPECT_EQ(target->hitsTaken(), 1);
  EXPECT_FLOAT_EQ(target->lastHit().value, 10.0f) << "the timer bomb's damage";
  EXPECT_EQ(beside->hitsTaken(), 1);
  EXPECT_EQ(away->hitsTaken(), 0) << "the weapon's EffectHit 200 reaches 1 unit";
  ASSERT_EQ(Spawned("TestBlast").size(), 1u);
  EXPECT_NEAR(Spawned("TestBlast")[0]->transform().position().x, 6.0f, 1e-4f);
}

// The neighbours are 0.9 and 1.3 from the target, on either side of the 1 unit reach. The closing
// run goes past the end of the original fuse, so a timer left running would show as a second hit.
TEST_F(BladeProjectile, TimerBombBlowsAtOnceWhereItsTargetDies) {
  TimerBomb* weapon = EquipTimerBomb(3.0f);
  RecordingEnemy* target = At("target", {5.0f, 5.0f});
  RecordingEnemy* beside = At("beside", {5.9f, 5.0f});
  RecordingEnemy* away = At("away", {3.7f, 5.0f});
  TimerBombBullet* bomb = PlantOn(*weapon, *target);
  ASSERT_NE(bomb, nullptr);

  Run(1.0f);
  // No frame passes between this call and the checks, so the blast has to happen inside the
  // handling of the death itself.
  target->TakeDamage(2e6f, 0.0f, nullptr, false, false);
  EXPECT_FALSE(Live(bomb)) << "in the same moment";
  EXPECT_EQ(beside->hitsTaken(), 1);
  EXPECT_EQ(away->hitsTaken(), 0);
  EXPECT_EQ(target->OnEnemyDie.count(), 0u) << "it stopped listening";
  Run(3.0f);
  EXPECT_EQ(beside->hitsTaken(), 1) << "once";
}

// The clock is read as absolute time and compared with 1 s and 3 s, so no frame may run before the
// bomb is planted.
TEST_F(BladeProjectile, TimerBombTicksFasterAndFasterThroughItsFrames) {
  TimerBomb* weapon = EquipTimerBomb(3.0f);
  RecordingEnemy* target = At("target", {5.0f, 5.0f});
  TimerBombBullet* bomb = PlantOn(*weapon, *target);
  ASSERT_NE(bomb, nullptr);
  EXPECT_FLOAT_EQ(bomb->TickDelay(0.0f), 1.0f) << "a third of the fuse at first";
  EXPECT_FLOAT_EQ(bomb->TickDelay(2.9f), 0.1f) << "minAnimTime at the end";

  std::vector<float> changes;
  std::string shown = bomb->icon->sprite();
  int frame = 0;
  // The cap of 400 frames, about 6.7 s, turns a bomb that never blows into a failed check instead
  // of an endless loop.
  while (Live(bomb) && frame++ < 400) {
    scene.Tick(kFrame);
    // Asked again because the tick just run may have ended the bomb, and a returned bomb's sprite
    // is not a change of frame.
    if (Live(bomb) && bomb->icon->sprite() != shown) {
      changes.push_back(static_cast<float>(scene.clock().time()));
      // The size is taken after the push, so the first change expects bomb_1 and the fourth wraps
      // to bomb_0.
      const std::string expected = "bomb_" + std::to_string(changes.size() % 4);
      EXPECT_EQ(bomb->icon->sprite(), expected) << "the frames in turn, wrapping";
      shown = bomb->icon->sprite();
    }
  }
  ASSERT_GE(changes.size(), 5u);
  EXPECT_NEAR(changes[0], 1.0f, kFrame * 1.5f);
  // Each gap may be no longer than the one before it. A change is only seen at a frame's end, so a
  // frame and a half, 0.025 s, is allowed; starting at 2 gives every gap a predecessor.
  for (size_t i = 2; i < changes.size(); ++i)
    EXPECT_LE(changes[i] - changes[i - 1], changes[i - 1] - changes[i - 2] + kFrame * 1.5f) << "tick " << i;
  EXPECT_NEAR(static_cast<float>(scene.clock().time()), 3.0f, kFrame * 1.5f) << "the last tick is the blast";
}

// Two hits are reported within one attack and only the first may burst. Four spikes stand 90
// degrees apart from a start that is not known beforehand, so headings are compared with that of
// the first spike.
TEST_F(BladeProjectile, ClubSpikesBurstRadiallyFromTheFirstHitHitAndGoBack) {
  WeaponDataConfig row = BladeRow("CatiClub", "CatiSpike");
  row.bulletNumb = 4;
  row.range = 200.0f;  // spikes fly 3 units at 10 a second
  CatiClub* club = Equip<CatiClub>(row);
  ASSERT_NE(club, nullptr);
  RecordingEnemy* first = At("first hit", {5.0f, 5.0f});

  club->PerformAttack();
  club->OnHit(first);
  club->OnHit(first);
  std::vector<CatiSpike*> spikes = Spikes();
  ASSERT_EQ(spikes.size(), 4u) << "one burst per attack";
  const float start = spikes[0]->transform().rotationZ();
  for (size_t i = 0; i < spikes.size(); ++i) {
    EXPECT_NEAR(spikes[i]->transform().position().x, 5.0f, 1e-4f);
    // The remainder folds the difference into -180 to 180, so headings a full turn apart count as
    // equal.
    EXPECT_NEAR(std::remainder(spikes[i]->transform().rotationZ() - start - 90.0f * static_cast<float>(i), 360.0f),
                0.0f, 1e-3f)
        << "spike " << i;
  }
  // An enemy in the way of the second spike.
  const engine::Vec2 way = engine::Rotate({1.5f, 0.0f}, spikes[1]->transform().rotationZ());
  // It stands 1.5 units out; with radii of 0.15 and 0.05 the spike meets it after about 1.3 units,
  // or 0.13 s, within the run below.
  RecordingEnemy* inTheWay = At("in the way", engine::Vec2{5.0f, 5.0f} + way);

  Run(0.2f);
  EXPECT_EQ(inTheWay->hitsTaken(), 1);
  EXPECT_FLOAT_EQ(inTheWay->lastHit().value, 10.0f) << "the club's damage";
  EXPECT_FLOAT_EQ(inTheWay->lastHit().pushBackForce, 1.0f);
  EXPECT_FALSE(Live(spikes[1])) << "its only hit ends it";
  EXPECT_EQ(first->hitsTaken(), 0) << "the spikes leave the enemy they burst from alone";
  // Makes 0.35 s in all, past the 0.3 s a spike flies.
  Run(0.15f);
  for (const CatiSpike* spike : spikes) EXPECT_TRUE(spike->InFreeList()) << "back in the pool at the end of its flight";

  club->PerformAttack();
  club->OnHit(first);
  EXPECT_EQ(Spikes().size(), 4u) << "the next attack bursts again, from the pool";
}

// The steps of 51 add up to 306 degrees from the first spike to the last, leaving 54 to close the
// circle. The plain subtraction relies on rotationZ not being wrapped at 360.
TEST_F(BladeProjectile, ClubSpreadsItsSpikesByWholeDegrees) {
  WeaponDataConfig row = BladeRow("CatiClub", "CatiSpike");
  row.bulletNumb = 7;  // 360 / 7 as a whole number: 51
  CatiClub* club = Equip<CatiClub>(row);
  ASSERT_NE(club, nullptr);
  club->ShotSpike({5.0f, 5.0f, 0.0f}, nullptr);
  const std::vector<CatiSpike*> spikes = Spikes();
  ASSERT_EQ(spikes.size(), 7u);
  const float start = spikes[0]->transform().rotationZ();
  EXPECT_FLOAT_EQ(start, std::round(start));
  for (size_t i = 1; i < spikes.size(); ++i)
    EXPECT_FLOAT_EQ(spikes[i]->transform().rotationZ() - spikes[i - 1]->transform().rotationZ(), 51.0f);
}

// Every projectile with timers of its own, despawned while they run: none fires afterwards.
TEST_F(BladeProjectile, DespawningAProjectileCancelsItsTimers) {
  // One enemy is near the start of the shots for the plasma and the bomb; the other is at 1.5
  // units, where the thrower's bottle ends its flight after 0.15 s.
  RecordingEnemy* near = At("near", {0.5f, 0.5f});
  RecordingEnemy* burning = At("burning", {1.5f, 0.0f});
  RangeWeapon* weapon = AddRangeWeapon(100.0f, 0, 150, 1.0f);  // 1.5 s of flight
  RangeWeapon* thrower = AddRangeWeapon(100.0f, 0, 150);       // a fire of 150 s
  thrower->burnShare = 1.0f;
  WeaponValues plasma;
  plasma["lightningPrf"] = Name("TestLine");
  WeaponValues molotov;
  molotov["fireFx"] = Name("TestFire");
  struct Case {
    std::string name;
    WeaponBullet* bullet;
  };
  std::vector<Case> cases;
  cases.push_back({"plasma", Fire(WeaponBulletTemplate(BulletRow("PlasmaBullet", plasma)), *weapon, {0.0f, 0.0f})});
  cases.push_back({"soul", Fire(WeaponBulletTemplate(BulletRow("DarkSoulBowBullet")), *weapon, {0.0f, 0.0f})});
  auto* bottle = Fire<MolotovBullet>(WeaponBulletTemplate(BulletRow("MolotovBullet", molotov)), *thrower, {0.0f, 0.0f});
  cases.push_back({"molotov", bottle});
  TimerBomb* bomber = EquipTimerBomb(1.0f);
  cases.push_back({"timer bomb", PlantOn(*bomber, *near)});

  Run(0.3f);  // the plasma has zapped, the bottle burns, the bomb ticks
  ASSERT_TRUE(bottle->explosed);
  // Hits so far are kept, and required to be above zero, so that unchanged counts later mean the
  // effects stopped and not that they never worked.
  const int zapped = near->hitsTaken();
  const int burnt = burning->hitsTaken();
  ASSERT_GT(zapped, 0);
  ASSERT_GT(burnt, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.bullet, nullptr);
    // Timers must be running first, or the zero after Despawn would prove nothing.
    ASSERT_GT(c.bullet->disposable.activeCount(), 0u);
    c.bullet->Despawn();
    EXPECT_EQ(c.bullet->disposable.activeCount(), 0u);
  }
  EXPECT_TRUE(Spawned("TestFire").empty()) << "the fire goes with its bottle";
  // Longer than the 1 s fuse and the 1.5 s flight, and well inside the 150 s fire, so each of them
  // would show itself here if it were still running.
  Run(5.0f);
  EXPECT_EQ(near->hitsTaken(), zapped) << "no zap or blast after the end";
  EXPECT_EQ(burning->hitsTaken(), burnt) << "no burn after the end";
  EXPECT_TRUE(Spawned("TestBlast").empty());
}

}  // namespace
}  // namespace gorvo::testing
