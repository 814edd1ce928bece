/*
 * Runs weapon attacks on a small scene, from the probe's choice of a target through the cooldown
 * to a swing or projectile and the damage it leaves on an enemy. Targeting and cadence are tested
 * with a weapon that just counts its attacks; the other groups have the holder deal a knife,
 * pistol or bow into hand 0. A test either lets frames run, so that the weapon attacks by itself,
 * or calls the attack's steps directly to look at one of them alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/common/Constant.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "player/weapons/BowWeapon.h"
#include "player/weapons/GunWeapon.h"
#include "player/weapons/MeleWeapon.h"
#include "player/weapons/WeaponBullet.h"
#include "player/weapons/WeaponHurtBox.h"
#include "player/weapons/WeaponRange.h"
#include "player/weapons/WeaponScene.h"
#include "util/Helper.h"

namespace gorvo {
namespace {

using testing::CaseName;
using testing::RecordingEnemy;
using testing::WeaponRow;
using testing::WeaponScene;

// A weapon whose attack only counts itself.
class CountingWeapon : public Weapon {
 public:
  // The base class decides when to attack, so this count shows how often its cooldown and target
  // checks let an attack through.
  int performed = 0;
  void PerformAttack() override { ++performed; }
};

class WeaponAttack : public WeaponScene {
 protected:
  void SetUp() override {
    WeaponScene::SetUp();
    // Counts the attacks announced on the event bus, to compare with the weapon's own count.
    scene.events().Subscribe(Constant::ON_PERFORM_ATTACK, this, [this] { ++announced; });
  }

  // attackSpeed is attacks per second and range is in hundredths of a world unit: 2 gives a
  // cooldown of 0.5 s, 500 a probe radius of 5.
  CountingWeapon* AddCounting(float attackSpeed, float range) {
    engine::GameObject* o = scene.CreateObject("counting");
    auto* w = o->AddComponent<CountingWeapon>();
    // The probe has to be in place before InitWeapon, which hands it the range from the row.
    w->weaponRange = scene.CreateObject("range", &o->transform())->AddComponent<WeaponRange>();
    WeaponDataConfig c = WeaponRow(9, "counting", "MeleWeapon", EWeaponMotion::Thrust);
    c.attackSpeed = attackSpeed;
    c.range = range;
    w->InitWeapon(c, *Arm(0));
    return w;
  }

  // The hand's weapon once `upgrades` are dealt.
  template <typename T>
  T* Equip(int upgrades, int hand = 0) {
    // InitWeapon deals out the count set here, one upgrade per hand in turn. For hand 0, 1 means
    // the rank 1 knife, 7 the rank 2 pistol and 13 the rank 3 bow. With 7 the other five hands
    // hold knives, which attack too if frames run and an enemy is close enough.
    SetUpgrades(upgrades);
    holder->InitWeapon();
    // Null when the hand holds another class or nothing, so callers assert on it first. The next
    // InitWeapon destroys the weapon behind this pointer.
    return dynamic_cast<T*>(WeaponOf(hand));
  }

  std::vector<WeaponBullet*> Bullets(const std::string& id) const {
    std::vector<WeaponBullet*> out;
    for (PoolingObject* o : Spawned("Weapon/" + id + "/bullet")) out.push_back(dynamic_cast<WeaponBullet*>(o));
    return out;
  }

  int announced = 0;
};

// ---- Target choice

TEST_F(WeaponAttack, TheProbeTakesTheNearestEnemyInRange) {
  CountingWeapon* w = AddCounting(1.0f, 500.0f);
  AddEnemy("far", {4.0f, 0.0f});
  RecordingEnemy* near = AddEnemy("near", {0.0f, -2.0f});
  AddEnemy("outside", {7.0f, 0.0f});
  // No frame has run since the enemies were added, so their colliders are handed to the physics
  // world before the probe queries it.
  scene.physics().SyncTransforms();
  EXPECT_EQ(w->weaponRange->GetTarget(), near->gameObject());
}

TEST_F(WeaponAttack, TiesKeepTheEnemyTheQueryListsFirst) {
  CountingWeapon* w = AddCounting(1.0f, 500.0f);
  AddEnemy("left", {-2.0f, 0.0f});
  AddEnemy("right", {2.0f, 0.0f});
  scene.physics().SyncTransforms();
  std::vector<engine::Collider2D*> listed;
  // Both enemies are exactly 2 units away, so distance cannot decide. The expected winner is read
  // from the query instead of assumed, because the listing order belongs to the physics world.
  scene.physics().OverlapCircleAll({0, 0}, 5.0f, Mask(Constant::LAYER_ENEMY), listed);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(w->weaponRange->GetTarget(), listed.front()->gameObject());
}

TEST_F(WeaponAttack, AnEnemyOnlyTouchingTheEdgeIsStillTaken) {
  CountingWeapon* w = AddCounting(1.0f, 500.0f);
  RecordingEnemy* edge = AddEnemy("edge", {5.2f, 0.0f}, false, 0.5f);  // centre beyond 5, body inside
  scene.physics().SyncTransforms();
  EXPECT_EQ(w->weaponRange->GetTarget(), edge->gameObject());
  // The body's near side is now at 5.6 - 0.5 = 5.1, past the radius of 5, so the probe returns
  // null.
  edge->gameObject()->transform().SetPosition({5.6f, 0.0f});
  scene.physics().SyncTransforms();
  EXPECT_EQ(w->weaponRange->GetTarget(), nullptr);
}

TEST_F(WeaponAttack, BetweenAttacksTheHandAimsAtTheWeaponsTargetElseThePlayers) {
  auto* pistol = Equip<GunWeapon>(7);
  ASSERT_NE(pistol, nullptr);
  game->State = GameState::Pause;  // aiming only
  // About 8.5 units away, beyond the pistol's range of 5: the weapon has no target of its own and
  // the hand falls back to playerTarget.
  RecordingEnemy* far = AddEnemy("far", {-3.0f, 8.0f});
  player->playerTarget = far->gameObject();
  Run(0.05f);
  // Measured from the hand and not the player, since the hand's offset would shift the angle.
  const auto bearing = [this](engine::Vec3 to) {
    const engine::Vec2 d = (to - Arm(0)->HandSlot->transform().position()).xy();
    return std::atan2(d.y, d.x) * engine::kRadToDeg;
  };
  // The two angles can describe one direction a full turn apart, so their difference is wrapped
  // before it is compared with 0.
  EXPECT_NEAR(Helper::Get180Anlge(Arm(0)->HandSlot->transform().rotationZ() - bearing({-3.0f, 8.0f})), 0.0f, 0.01f);
  // About 2.2 units away, so in range. playerTarget still names the far enemy, which shows that
  // the weapon's own target comes first.
  RecordingEnemy* near = AddEnemy("near", {2.0f, -1.0f});
  Run(0.05f);
  ASSERT_EQ(pistol->weaponTarget(), near->gameObject());
  EXPECT_NEAR(Helper::Get180Anlge(Arm(0)->HandSlot->transform().rotationZ() - bearing({2.0f, -1.0f})), 0.0f, 0.01f);
}

// ---- Cadence

TEST_F(WeaponAttack, AttackSpeedTwoAttacksTwiceASecondWhileAnEnemyStaysInRange) {
  CountingWeapon* w = AddCounting(2.0f, 500.0f);
  AddEnemy("e", {2.0f, 0.0f});
  // The first attack comes at once and the second after 0.5 s. The third falls into the next run,
  // which brings the total to four.
  Run(1.0f);
  EXPECT_EQ(w->performed, 2);
  EXPECT_EQ(announced, 2);
  Run(1.0f);
  EXPECT_EQ(w->performed, 4);
}

TEST_F(WeaponAttack, NoAttackWithoutAnEnemyInRange) {
  CountingWeapon* w = AddCounting(2.0f, 500.0f);
  AddEnemy("e", {6.0f, 0.0f});
  Run(1.0f);
  EXPECT_EQ(w->performed, 0);
  EXPECT_EQ(announced, 0);
}

TEST_F(WeaponAttack, NoAttackOutsideGameplayOrWhileThePlayerIsDead) {
  CountingWeapon* w = AddCounting(2.0f, 500.0f);
  AddEnemy("e", {2.0f, 0.0f});
  // Each condition is tried alone: first paused with a living player, then in play with a dead
  // one.
  game->State = GameState::Pause;
  Run(1.0f);
  game->State = GameState::Gameplay;
  player->isAlive = false;
  Run(1.0f);
  EXPECT_EQ(w->performed, 0);
  EXPECT_EQ(announced, 0);
  // Refused attacks leave no cooldown behind: the first one is at once, the next a cooldown on.
  player->isAlive = true;
  // After this run and the next, 0.45 s have passed and the 0.5 s cooldown is still running, so
  // the count stays at 1.
  Run(0.05f);
  EXPECT_EQ(w->performed, 1);
  Run(0.4f);
  EXPECT_EQ(w->performed, 1);
}

TEST_F(WeaponAttack, AWeaponPointingLeftIsMirroredToStayUpright) {
  CountingWeapon* w = AddCounting(2.0f, 500.0f);
  Arm(0)->HandSlot->transform().SetRotationZ(170.0f);
  Run(0.05f);
  EXPECT_FLOAT_EQ(w->transform().localScale().y, -1.0f);
  // Back on the right side, the scale has to return to 1 and not stay flipped.
  Arm(0)->HandSlot->transform().SetRotationZ(-80.0f);
  Run(0.05f);
  EXPECT_FLOAT_EQ(w->transform().localScale().y, 1.0f);
}

// ---- Damage chain

struct ChainCase {
  // Becomes part of the test's name, so it must be unique in its suite and made of letters, digits
  // and underscores.
  std::string name;
  float runMulti;
  float globalUpgrade;
  bool crit;
  float expected;
};

class WeaponDamageChain : public WeaponAttack, public ::testing::WithParamInterface<ChainCase> {};

// The pistol's row damage is 10: 10 x 1.21 x 1.5 = 18.15, and a crit doubles that to 36.3. OnHit
// is called directly, so no flight or crit roll comes in between.
TEST_P(WeaponDamageChain, RowDamageTimesRunAndGlobalFactorsDoubledOnCrit) {
  const ChainCase& c = GetParam();
  auto* pistol = Equip<GunWeapon>(7);  // hand 0: rank 2
  ASSERT_NE(pistol, nullptr);
  // Set after the weapon is built, so the test also shows that the factors are read at the hit and
  // not stored by InitWeapon.
  run->PlayerDamageMulti = c.runMulti;
  player->GlobalDmgUpgrade = c.globalUpgrade;
  pistol->crit = c.crit;
  RecordingEnemy* e = AddEnemy("e", {2.0f, 0.0f});
  pistol->OnHit(e);
  ASSERT_EQ(e->hitsTaken(), 1);
  EXPECT_NEAR(e->lastHit().value, c.expected, 1e-3f);
  EXPECT_EQ(e->lastHit().crit, c.crit);
}

INSTANTIATE_TEST_SUITE_P(Factors, WeaponDamageChain,
                         ::testing::Values(ChainCase{"plain", 1.0f, 1.0f, false, 10.0f},
                                           ChainCase{"run_and_global", 1.21f, 1.5f, false, 18.15f},
                                           ChainCase{"critical", 1.21f, 1.5f, true, 36.3f}),
                         CaseName<ChainCase>);

struct CritCase {
  std::string name;
  float critChance;
  int expectedCrits;  // of 200 attacks
};

class WeaponCritRoll : public WeaponAttack, public ::testing::WithParamInterface<CritCase> {};

// 0 and 100 percent are the chances with a certain outcome, so random rolls still give an exact
// count.
TEST_P(WeaponCritRoll, RangedAttacksRollTheirChance) {
  auto* pistol = Equip<GunWeapon>(7);
  ASSERT_NE(pistol, nullptr);
  pistol->critBase = GetParam().critChance;
  AddEnemy("e", {2.0f, 0.0f});
  // No frame runs in this test, so the target is looked up by hand before the attacks.
  pistol->GetTarget();
  int crits = 0;
  for (int i = 0; i < 200; ++i) {
    pistol->PerformAttack();
    // crit holds the latest roll alone, so it is read before the next attack overwrites it.
    crits += pistol->crit ? 1 : 0;
  }
  EXPECT_EQ(crits, GetParam().expectedCrits);
}

INSTANTIATE_TEST_SUITE_P(Chances, WeaponCritRoll,
                         ::testing::Values(CritCase{"never", 0.0f, 0}, CritCase{"always", 100.0f, 200}),
                         CaseName<CritCase>);

TEST_F(WeaponAttack, MeleeHitsAreNeverCritical) {
  auto* knife = Equip<MeleWeapon>(1);
  ASSERT_NE(knife, nullptr);
  // Even a certain chance must leave the hit at the row's 10, as a swing does not roll for a crit.
  knife->critBase = 100.0f;
  RecordingEnemy* e = AddEnemy("e", {1.0f, WeaponRig::kRingHeight});
  // Long enough for one swing and short of the next attack at 0.5 s, so one hit is expected.
  Run(0.4f);
  ASSERT_EQ(e->hitsTaken(), 1);
  EXPECT_FALSE(e->lastHit().crit);
  EXPECT_FLOAT_EQ(e->lastHit().value, 10.0f);
}

// ---- Melee motions

struct MotionCase {
  std::string name;
  EWeaponMotion motion;
};

class MeleeMotion : public WeaponAttack, public ::testing::WithParamInterface<MotionCase> {
 protected:
  // Row 1 is the rank 1 knife. Its motion is changed in the table before Equip builds from it, so
  // both motions run on the same weapon with the same timings.
  void Adjust(DataTables& tables) override { tables.dataWeapon.dicWeapon[1].motion = GetParam().motion; }
};

// The motion ends the attack: the blade is off once it is over, the arm at rest, and an enemy
// the swing went through was hit once.
TEST_P(MeleeMotion, EndsTheAttackWithTheBladeOff) {
  auto* knife = Equip<MeleWeapon>(1);
  ASSERT_NE(knife, nullptr);
  ASSERT_TRUE(knife->motion);
  RecordingEnemy* e = AddEnemy("e", {1.0f, WeaponRig::kRingHeight});
  Run(0.05f);
  EXPECT_TRUE(Arm(0)->Attacking());
  EXPECT_TRUE(knife->weaponHurtBox->weaponCollider->enabled());
  Run(0.4f);  // the motion is over; the next attack comes at 0.5 s
  EXPECT_FALSE(Arm(0)->Attacking());
  EXPECT_FALSE(knife->weaponHurtBox->weaponCollider->enabled());
  EXPECT_EQ(e->hitsTaken(), 1);
  // Now at 0.95 s, the attack begun at 0.5 s is over and the one due at 1.0 s has not started, so
  // the count is exactly 2. A blade that still remembered the enemies of its last swing would
  // leave it at 1.
  Run(0.5f);
  EXPECT_EQ(e->hitsTaken(), 2) << "the next attack hits it again";
}

INSTANTIATE_TEST_SUITE_P(Motions, MeleeMotion,
                         ::testing::Values(MotionCase{"thrust", EWeaponMotion::Thrust},
                                           MotionCase{"sweep", EWeaponMotion::Sweep}),
                         CaseName<MotionCase>);

TEST_F(WeaponAttack, OneSwingThroughTwoEnemiesHitsEachOnceAndBleedsTwice) {
  auto* knife = Equip<MeleWeapon>(1);
  ASSERT_NE(knife, nullptr);
  // Both stand in one line within the knife's range of 1.5. Each hit spawns its own blood effect,
  // while playedHitSfx is one flag for the weapon.
  RecordingEnemy* first = AddEnemy("first", {0.9f, WeaponRig::kRingHeight});
  RecordingEnemy* second = AddEnemy("second", {1.3f, WeaponRig::kRingHeight});
  Run(0.4f);
  EXPECT_EQ(first->hitsTaken(), 1);
  EXPECT_EQ(second->hitsTaken(), 1);
  EXPECT_TRUE(knife->playedHitSfx);
  EXPECT_EQ(Spawned(kBloodKey).size(), 2u);
}

TEST_F(WeaponAttack, ASweepCoversItsConfiguredArcWithinItsLimits) {
  struct Arc {
    float range;
    float arc;
  };
  // The arc follows the range but is held between 90 and 179 degrees: 45 is raised to 90, 150
  // passes unchanged and 300 is cut to 179.
  for (const Arc a : {Arc{45.0f, 90.0f}, Arc{150.0f, 150.0f}, Arc{300.0f, 179.0f}}) {
    auto* knife = Equip<MeleWeapon>(1);
    ASSERT_NE(knife, nullptr);
    knife->rangeBase = a.range;
    knife->target = AddEnemy("e", {0.0f, 5.0f})->gameObject();
    Arm(0)->Attack(knife->TargetPosition());  // as the attack does: the arm's motions stop
    knife->SweepAttack();
    // SweepAttack has already turned the arm to the start of its arc, so the angle is read after
    // the call and not before.
    const float start = Arm(0)->transform().localRotationZ();
    // The arm's tween is the only rotation of the arm: finish it.
    scene.tweens().KillTarget(*Arm(0)->gameObject(), true);
    EXPECT_NEAR(std::fabs(Arm(0)->transform().localRotationZ() - start), a.arc, 1e-3f) << "range " << a.range;
  }
}

// ---- Ranged shots

TEST_F(WeaponAttack, AShotSpreadsWithinHalfTheNoiseAngle) {
  auto* pistol = Equip<GunWeapon>(7);
  ASSERT_NE(pistol, nullptr);
  // Allows up to 10 degrees to either side of the muzzle's direction.
  pistol->noiseAngle = 20.0f;
  const float aim = pistol->firePos->transform().rotationZ();
  // Starting at the opposite extremes lets the first bullet set both bounds. With no bullets at
  // all, high - low would be -360 and the last check would fail.
  float low = 180.0f, high = -180.0f;
  for (int i = 0; i < 200; ++i) pistol->ShotBullet(false);
  for (WeaponBullet* b : Bullets("pistol")) {
    const float off = Helper::Get180Anlge(b->transform().rotationZ() - aim);
    low = std::min(low, off);
    high = std::max(high, off);
  }
  EXPECT_GE(low, -10.0f);
  EXPECT_LE(high, 10.0f);
  EXPECT_GT(high - low, 15.0f) << "the spread is used";
}

struct FanCase {
  std::string name;
  int arrows;
  std::vector<float> angles;  // about an aim of 0
};

class BowFan : public WeaponAttack, public ::testing::WithParamInterface<FanCase> {};

// Arrows lie 15 degrees apart until the fan would pass 120 degrees, then share the 120. Five span
// 4 x 15 = 60, from -30 to 30; ten would need 9 x 15 = 135, so they stand 120 / 9 = 13.33 apart.
TEST_P(BowFan, ArrowsFanEvenlyAboutTheAim) {
  const FanCase& c = GetParam();
  auto* bow = Equip<BowWeapon>(13);  // hand 0: rank 3
  ASSERT_NE(bow, nullptr);
  bow->bulletNumbBase = c.arrows;
  // An aim other than 0 shows that the fan turns with the hand; the 30 is subtracted again below.
  Arm(0)->HandSlot->transform().SetRotationZ(30.0f);
  bow->Shot();
  std::vector<float> angles;
  for (WeaponBullet* b : Bullets("bow")) angles.push_back(Helper::Get180Anlge(b->transform().rotationZ() - 30.0f));
  ASSERT_EQ(angles.size(), c.angles.size());
  for (size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], c.angles[i], 1e-3f) << "arrow " << i;
}

INSTANTIATE_TEST_SUITE_P(Arrows, BowFan,
                         ::testing::Values(FanCase{"one", 1, {0.0f}}, FanCase{"two", 2, {-7.5f, 7.5f}},
                                           FanCase{"five", 5, {-30.0f, -15.0f, 0.0f, 15.0f, 30.0f}},
                                           FanCase{
                                               "ten",
                                               10,
                                               {-60.0f, -60.0f + 120.0f / 9, -60.0f + 240.0f / 9, -60.0f + 360.0f / 9,
                                                -60.0f + 480.0f / 9, -60.0f + 600.0f / 9, -60.0f + 720.0f / 9,
                                                -60.0f + 840.0f / 9, -60.0f + 960.0f / 9, 60.0f}}),
                         CaseName<FanCase>);

// ---- Thrown weapons

class ThrownWeapon : public WeaponAttack {
 protected:
  void Adjust(DataTables& tables) override {
    // Row 2 is the rank 2 pistol. Its ID stays, so its projectiles are still found under "pistol".
    WeaponDataConfig& row = tables.dataWeapon.dicWeapon[2];
    row.weaponClass = "RangeWeapon";
    row.motion = EWeaponMotion::Throw;
  }
};

// Wound up, released along the arm, hidden while away and shown again when the arm is back.
TEST_F(ThrownWeapon, IsHiddenWhileAwayAndThrowsOneProjectileAlongTheArm) {
  auto* thrown = Equip<RangeWeapon>(7);
  ASSERT_NE(thrown, nullptr);
  ASSERT_EQ(thrown->motion, EWeaponMotion::Throw);
  // Out of reach for the knives in the other hands, whose range is 1.5.
  AddEnemy("e", {0.0f, 4.0f});
  Run(0.05f);
  EXPECT_TRUE(Arm(0)->Attacking());
  EXPECT_TRUE(Bullets("pistol").empty()) << "still winding up";
  EXPECT_TRUE(thrown->icon->enabled());
  // At 0.17 s the wind-up is over and the projectile is out; by 0.47 s the arm has to be back.
  Run(0.12f);
  ASSERT_EQ(Bullets("pistol").size(), 1u);
  EXPECT_FALSE(thrown->icon->enabled());
  const engine::Vec2 aim = (engine::Vec3{0.0f, 4.0f} - Arm(0)->transform().position()).xy().Normalized();
  const float flight = Bullets("pistol").front()->transform().rotationZ();
  EXPECT_NEAR(Helper::Get180Anlge(flight - std::atan2(aim.y, aim.x) * engine::kRadToDeg), 0.0f, 0.5f);
  Run(0.3f);
  EXPECT_FALSE(Arm(0)->Attacking());
  EXPECT_TRUE(thrown->icon->enabled());
}

// ---- The base projectile

TEST_F(WeaponAttack, AProjectileThatHitsNothingEndsAfterOneAndAHalfRanges) {
  auto* pistol = Equip<GunWeapon>(7);
  ASSERT_NE(pistol, nullptr);
  pistol->firePos->transform().SetRotationZ(0.0f);
  pistol->ShotBullet(false);
  ASSERT_EQ(Bullets("pistol").size(), 1u);
  WeaponBullet* bullet = Bullets("pistol").front();
  const engine::Vec3 start = bullet->transform().position();
  // 1.5 times the pistol's range of 5.
  EXPECT_FLOAT_EQ(bullet->maxDistance, 7.5f);
  Run(0.7f);  // 7 of its 7.5 units at 10 a second
  EXPECT_TRUE(bullet->IsInitilize);
  const float flown = bullet->transform().position().x - start.x;
  EXPECT_NEAR(flown, 7.0f, 0.2f);
  // At 0.8 s it would be 8 units out, past its 7.5, so it has ended. The pool keeps the object,
  // which is why the pointer can still be read.
  Run(0.1f);
  EXPECT_FALSE(bullet->IsInitilize);
  EXPECT_TRUE(bullet->InFreeList());
}

struct PierceCase {
  std::string name;
  // Enemies passed through before the one that stops the bullet, so 0 hits one and 2 hits three.
  int piercing;
  bool piercingAll;
  int enemiesHit;  // of five in its line
};

class BulletPiercing : public WeaponAttack, public ::testing::WithParamInterface<PierceCase> {};

TEST_P(BulletPiercing, PassesThroughPiercingEnemiesThenEnds) {
  const PierceCase& c = GetParam();
  auto* pistol = Equip<GunWeapon>(7);
  ASSERT_NE(pistol, nullptr);
  pistol->piecrcingBase = c.piercing;
  std::vector<RecordingEnemy*> line;
  // At x = 2 to 6 on the muzzle's height, all within the 7.5 units of flight, so piercing and not
  // distance limits the hits.
  for (int i = 0; i < 5; ++i) line.push_back(AddEnemy("e" + std::to_string(i), {2.0f + i, 3.0f}));
  pistol->firePos->transform().SetPosition({0.0f, 3.0f});
  pistol->firePos->transform().SetRotationZ(0.0f);
  pistol->noiseAngle = 0.0f;
  game->State = GameState::Pause;  // only this shot flies
  pistol->ShotBullet(false);
  WeaponBullet* bullet = Bullets("pistol").front();
  // A field of the bullet and not of the weapon, so it is set once the shot has made one and
  // before a frame moves it.
  bullet->piercingAll = c.piercingAll;
  // Outlasts the longest flight, 7.5 units at 10 a second, so a bullet that nothing stops has
  // ended as well.
  Run(1.0f);
  int hit = 0;
  for (RecordingEnemy* e : line) hit += e->hitsTaken();
  EXPECT_EQ(hit, c.enemiesHit);
  // The sum alone could hide a double hit. One hit on each of the first enemiesHit leaves none for
  // those behind.
  for (int i = 0; i < c.enemiesHit; ++i) EXPECT_EQ(line[static_cast<size_t>(i)]->hitsTaken(), 1) << "enemy " << i;
  EXPECT_TRUE(bullet->InFreeList());
}

INSTANTIATE_TEST_SUITE_P(Counts, BulletPiercing,
                         ::testing::Values(PierceCase{"none", 0, false, 1}, PierceCase{"two", 2, false, 3},
                                           PierceCase{"all", 0, true, 5}),
                         CaseName<PierceCase>);

TEST_F(WeaponAttack, AProjectileTakesTheWeaponsValuesWhenItHits) {
  auto* pistol = Equip<GunWeapon>(7);
  ASSERT_NE(pistol, nullptr);
  RecordingEnemy* e = AddEnemy("e", {3.0f, 0.0f});
  pistol->firePos->transform().SetPosition({0.0f, 0.0f});
  pistol->firePos->transform().SetRotationZ(0.0f);
  pistol->noiseAngle = 0.0f;
  game->State = GameState::Pause;  // only this shot flies
  pistol->ShotBullet(false);
  pistol->crit = true;  // a later attack rolled a crit while this one flew
  Run(0.5f);
  ASSERT_EQ(e->hitsTaken(), 1);
  // The projectile asks the weapon when it lands instead of carrying a copy from the shot, so the
  // later crit doubles the row's 10.
  EXPECT_FLOAT_EQ(e->lastHit().value, 20.0f);
  EXPECT_TRUE(e->lastHit().crit);
}

TEST_F(WeaponAttack, AHitReportedWithoutAnEnemyIsLoggedAndDropped) {
  auto* pistol = Equip<GunWeapon>(7);
  ASSERT_NE(pistol, nullptr);
  // Must exist before OnHit is called, so that the message falls within its lifetime.
  engine::LogCapture log;
  pistol->OnHit(nullptr);
  EXPECT_TRUE(log.Contains("Null Enemy"));
  EXPECT_TRUE(Spawned("Weapon/pistol/bullet").empty());
}

}  // namespace
}  // namespace gorvo
