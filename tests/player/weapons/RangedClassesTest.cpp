/*
 * Exercises what ranged weapons do beyond a plain shot: chained lightning, delayed thunder,
 * spreads of pellets and stars, a beam, a piercing ray and burning. Most tests hold fire so that
 * the weapon acts only when told, then call OnHit, as a projectile would, or PerformAttack with a
 * target set by hand. The laser is instead left to its own search. Distances are often taken from
 * the weapon's UnitRange, so they follow the row, and effects are checked through the objects
 * spawned under their keys.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "defences/LazerArm.h"
#include "pickups/LightningTrail.h"
#include "player/weapons/FairyWand.h"
#include "player/weapons/FlameThrower.h"
#include "player/weapons/LazerGun.h"
#include "player/weapons/PhotonGun.h"
#include "player/weapons/ShortGun.h"
#include "player/weapons/WeaponClassScene.h"
#include "player/weapons/Taser_Gun.h"
#include "player/weapons/ThunderStaff.h"
#include "player/weapons/ThunderSuriken.h"

namespace gorvo::testing {
namespace {

// The key under which the lightning lines of both the taser and the staff are looked up.
constexpr const char* kLightning = "FxLightning";

using RangedSpecials = SpecialWeaponScene;

// The far ends of the lightning lines drawn so far.
std::vector<engine::Vec2> LightningEnds(const std::vector<PoolingObject*>& lines) {
  // The unchecked cast needs a list of lightning lines only, so callers pass what was spawned
  // under the lightning key.
  std::vector<engine::Vec2> ends;
  for (PoolingObject* o : lines) ends.push_back(static_cast<LightningTrail*>(o)->endPos.xy());
  return ends;
}

// Compares with a small tolerance, since a line's end and an enemy's position may differ by
// rounding.
bool Near(engine::Vec2 a, engine::Vec2 b) { return engine::Vec2::Distance(a, b) < 1e-4f; }

struct TaserCase {
  std::string name;
  bool crit;
};

class TaserChain : public SpecialWeaponScene, public ::testing::WithParamInterface<TaserCase> {};

// Neighbours stand at 0.8 and 0.6 of the chain's reach and the outsider at 1.3 of it, in two
// directions, so the check covers distance and not just one axis. Sync is needed before the hit
// because the neighbours are looked for around the enemy at that moment.
TEST_P(TaserChain, AHitChainsHalfDamageAndTheSlowToEveryNeighbourWithinHalfTheRange) {
  HoldFire();
  auto* taser = Equip<Taser_Gun>(Row("taser"));
  ASSERT_NE(taser, nullptr);
  const float chain = taser->UnitRange() * 0.5f;
  auto* hit = AddEnemy("hit", {3.0f, 0.0f});
  auto* right = AddEnemy("right", {3.0f + chain * 0.8f, 0.0f});
  auto* above = AddEnemy("above", {3.0f, chain * 0.6f});
  auto* beyond = AddEnemy("beyond", {3.0f, chain * 1.3f});
  Sync();
  // Set before the damage is read, because Damage depends on this flag and the chained hits are
  // compared with half of the value in force at the hit.
  taser->crit = GetParam().crit;
  const float full = taser->Damage();

  taser->OnHit(hit);  // as its dart reports it

  EXPECT_EQ(hit->hitsTaken(), 1) << "never chained to itself";
  EXPECT_FLOAT_EQ(hit->lastHit().value, full);
  for (RecordingEnemy* near : {right, above}) {
    SCOPED_TRACE(near->gameObject()->name());
    EXPECT_EQ(near->hitsTaken(), 1);
    EXPECT_FLOAT_EQ(near->lastHit().value, full * 0.5f);
    EXPECT_EQ(near->lastHit().crit, GetParam().crit);
    EXPECT_FLOAT_EQ(near->lastHit().pushBackForce, taser->pushBackBase);
  }
  for (RecordingEnemy* slowed : {hit, right, above}) {
    EXPECT_TRUE(slowed->slowHit) << slowed->gameObject()->name();
    EXPECT_FLOAT_EQ(slowed->slowHitValue, static_cast<float>(taser->EffectHit()));
  }
  EXPECT_EQ(beyond->hitsTaken(), 0);
  EXPECT_FALSE(beyond->slowHit);

  const std::vector<engine::Vec2> ends = LightningEnds(Spawned(kLightning));
  // Two neighbours make two lines and the enemy hit gets none. The order of the lines is not
  // relied on, so each neighbour may match either end.
  ASSERT_EQ(ends.size(), 2u);
  for (const RecordingEnemy* near : {right, above}) {
    const engine::Vec2 at = near->transform().position().xy();
    EXPECT_TRUE(Near(ends[0], at) || Near(ends[1], at)) << near->gameObject()->name() << " has no line";
  }
}

INSTANTIATE_TEST_SUITE_P(RangedSpecials, TaserChain,
                         ::testing::Values(TaserCase{"normal", false}, TaserCase{"critical", true}),
                         CaseName<TaserCase>);

// The expected lines are one to the target plus one for the neighbour if there is one.
struct StaffCase {
  std::string name;
  bool neighbour;  // a second enemy within three quarters of the range of the target
  size_t lines;
};

class ThunderStaffChains : public SpecialWeaponScene, public ::testing::WithParamInterface<StaffCase> {};

// The near enemy is at 0.9 of the leap's reach and the far one at 1.2 on the opposite side, about
// 2.1 reaches from the near one, so a leap onward from there could not touch it either. No frame
// is run: hits and lines must all come from the PerformAttack call.
TEST_P(ThunderStaffChains, HitsTheTargetAndEveryNeighbourWithALineToEach) {
  HoldFire();
  auto* staff = Equip<ThunderStaff>(Row("thunder_staff"));
  ASSERT_NE(staff, nullptr);
  const float chain = staff->UnitRange() * 0.75f;
  auto* struck = AddEnemy("target", {3.0f, 0.0f});
  // Null in the case without a neighbour, so its checks below are guarded.
  auto* near = GetParam().neighbour ? AddEnemy("near", {3.0f, chain * 0.9f}) : nullptr;
  auto* far = AddEnemy("far", {3.0f, -chain * 1.2f});
  Sync();
  staff->target = struck->gameObject();

  staff->PerformAttack();

  EXPECT_EQ(struck->hitsTaken(), 1);
  EXPECT_FLOAT_EQ(struck->lastHit().value, staff->Damage());
  if (near) {
    EXPECT_EQ(near->hitsTaken(), 1);
    EXPECT_FLOAT_EQ(near->lastHit().value, staff->Damage()) << "a leap hits in full";
  }
  EXPECT_EQ(far->hitsTaken(), 0);
  EXPECT_EQ(Spawned(kLightning).size(), GetParam().lines);
  EXPECT_TRUE(Spawned(WeaponBulletKey(Row("thunder_staff"))).empty()) << "no projectile";
}

INSTANTIATE_TEST_SUITE_P(RangedSpecials, ThunderStaffChains,
                         ::testing::Values(StaffCase{"alone", false, 1}, StaffCase{"with_a_neighbour", true, 2}),
                         CaseName<StaffCase>);

// The last value matters because pooled enemies are reused: the same object can be alive again
// while the life that was hit is over, so asking only whether it is alive would strike the wrong
// one.
enum class Fate { Lives, Dies, DiesAndComesBack };

struct ShurikenCase {
  std::string name;
  Fate fate;  // of the enemy between the hit and the thunder
};

class ShurikenThunder : public SpecialWeaponScene, public ::testing::WithParamInterface<ShurikenCase> {};

// The waits are 0.8 and then 0.4 of the delay, 1.2 in all, so the thunder has to fall in the
// second one.
TEST_P(ShurikenThunder, StrikesAgainAfterTheDelayOnlyWhileTheSameLifeLasts) {
  HoldFire();
  auto* shuriken = Equip<ThunderSuriken>(Row("shuriken"));
  ASSERT_NE(shuriken, nullptr);
  ASSERT_TRUE(shuriken->fxStrike);
  auto* e = AddEnemy("target", {3.0f, 0.0f});
  shuriken->crit = true;
  // The critical flag doubles Damage, so half of it is the plain value. The thunder is expected to
  // hit with that and without the critical mark, even though the hit that caused it was critical.
  const float normal = shuriken->Damage() / 2.0f;

  shuriken->OnHit(e);
  ASSERT_EQ(e->hitsTaken(), 1);
  EXPECT_TRUE(e->lastHit().crit);
  const Fate fate = GetParam().fate;
  // Called directly and not through damage, so the count of hits stays at one and any increase
  // comes from the thunder.
  if (fate != Fate::Lives) e->Die();
  if (fate == Fate::DiesAndComesBack) e->isAlive = true;  // the pool hands it out again
  Run(shuriken->delayStrike * 0.8f);
  EXPECT_EQ(e->hitsTaken(), 1) << "not before the delay";
  Run(shuriken->delayStrike * 0.4f);

  if (fate == Fate::Lives) {
    EXPECT_EQ(e->hitsTaken(), 2);
    EXPECT_FLOAT_EQ(e->lastHit().value, normal);
    EXPECT_FALSE(e->lastHit().crit);
    EXPECT_EQ(Spawned("FxStrike").size(), 1u);
  } else {
    EXPECT_EQ(e->hitsTaken(), 1);
    EXPECT_TRUE(Spawned("FxStrike").empty());
  }
}

INSTANTIATE_TEST_SUITE_P(RangedSpecials, ShurikenThunder,
                         ::testing::Values(ShurikenCase{"lives", Fate::Lives}, ShurikenCase{"dies", Fate::Dies},
                                           ShurikenCase{"dies_and_comes_back", Fate::DiesAndComesBack}),
                         CaseName<ShurikenCase>);

// The death event belongs to the enemy and outlasts the weapon, so a listener left in it would
// later be called on a weapon that is gone.
TEST_F(RangedSpecials, TheShurikensPendingThunderGoesWithTheWeapon) {
  HoldFire();
  auto* shuriken = Equip<ThunderSuriken>(Row("shuriken"));
  ASSERT_NE(shuriken, nullptr);
  auto* e = AddEnemy("target", {3.0f, 0.0f});
  shuriken->OnHit(e);
  arm->ClearWeapon();
  Run(1.0f);
  EXPECT_EQ(e->hitsTaken(), 1);
  EXPECT_FALSE(e->OnEnemyDie.Contains(shuriken)) << "the dead weapon no longer listens";
}

// Eight shots of five pellets give 40 offsets. The target straight above makes the aim about 90
// degrees, so pellets lie between 60 and 119 and the plain subtraction never crosses a full turn.
TEST_F(RangedSpecials, AShotgunFiresItsPelletsAtWholeAnglesWithinMinus30To29OfTheAim) {
  WeaponDataConfig row = Row("shotgun");
  ASSERT_EQ(row.bulletNumb, 5);
  HoldFire();
  auto* gun = Equip<ShortGun>(row);
  ASSERT_NE(gun, nullptr);
  auto* e = AddEnemy("target", {0.5f, 4.0f});  // straight up from the hand
  gun->target = e->gameObject();
  std::vector<float> offsets;
  for (int shot = 0; shot < 8; ++shot) {
    gun->PerformAttack();
    // Read after the attack, because the attack is what turns the hand to the target.
    const float aim = arm->HandSlot->transform().rotationZ();
    const std::vector<PoolingObject*> pellets = Spawned(WeaponBulletKey(row));
    ASSERT_EQ(pellets.size(), 5u);
    for (PoolingObject* p : pellets) {
      const float off = p->transform().rotationZ() - aim;
      EXPECT_NEAR(off, std::round(off), 1e-3f);
      EXPECT_GE(off, -30.001f);
      EXPECT_LE(off, 29.001f);
      offsets.push_back(off);
      // Returned at once so that the next shot finds only its own five pellets in the list.
      p->Despawn();
    }
    Run(0.2f);
  }
  // Equal extremes would mean that all pellets flew at the same offset, with no spread at all.
  EXPECT_NE(*std::min_element(offsets.begin(), offsets.end()), *std::max_element(offsets.begin(), offsets.end()));
}

struct WandCase {
  std::string name;
  int bulletNumb;
};

class FairyWandStars : public SpecialWeaponScene, public ::testing::WithParamInterface<WandCase> {};

// A bulletNumb of 3 gives one aimed star and two strays, and 1 gives the aimed star alone. With
// the noise at zero the first star must match the muzzle exactly; the plain projectile class
// stands in for the row's own so that only the firing is tested.
TEST_P(FairyWandStars, FiresTheAimedStarAndBulletNumbLessOneStrays) {
  WeaponDataConfig row = Row("fairy_wand");
  row.bullet->bulletClass = "WeaponBullet";
  row.bulletNumb = GetParam().bulletNumb;
  row.noiseAngle = 0.0f;
  HoldFire();
  auto* wand = Equip<FairyWand>(row);
  ASSERT_NE(wand, nullptr);
  auto* e = AddEnemy("target", {4.0f, 0.0f});
  wand->target = e->gameObject();

  wand->PerformAttack();

  const std::vector<PoolingObject*> stars = Spawned(WeaponBulletKey(row));
  ASSERT_EQ(stars.size(), static_cast<size_t>(GetParam().bulletNumb));
  EXPECT_NEAR(stars.front()->transform().rotationZ(), wand->firePos->transform().rotationZ(), 1e-3f)
      << "the first star flies along the aim";
}

INSTANTIATE_TEST_SUITE_P(RangedSpecials, FairyWandStars, ::testing::Values(WandCase{"one", 1}, WandCase{"three", 3}),
                         CaseName<WandCase>);

// Fire is not held here, since both the lighting and the going out of the beam depend on the
// weapon's own search.
TEST_F(RangedSpecials, TheLaserBeamsOnItsTargetAndGoesOutAtTheSearchAfterTheTargetLeaves) {
  auto* laser = Equip<LazerGun>(Row("laser"));
  ASSERT_NE(laser, nullptr);
  EXPECT_FALSE(laser->BeamShown());
  auto* e = AddEnemy("target", {3.0f, 1.0f});
  Sync();

  Run(0.05f);  // the weapon finds it and fires

  ASSERT_GE(e->hitsTaken(), 1);
  EXPECT_EQ(laser->e.Get(), e);
  ASSERT_TRUE(laser->BeamShown());
  const LazerArm* beam = laser->lazerArm.Get();
  const engine::Vec3 from = beam->transform().position();
  // Length and end point are checked separately, because the end is an object of its own that has
  // to be placed on the target as well.
  EXPECT_NEAR(beam->Lenght(), engine::Vec3::Distance(from, e->transform().position()), 1e-3f);
  EXPECT_NEAR(engine::Vec3::Distance(beam->end->transform().position(), e->transform().position()), 0.0f, 1e-3f);
  EXPECT_TRUE(Spawned(WeaponBulletKey(Row("laser"))).empty()) << "no projectile";

  e->transform().SetPosition({40.0f, 0.0f});
  Sync();
  // Half a cooldown stays short of the next search and the full one after it goes beyond, so the
  // beam must go out between the two checks.
  Run(laser->attackCooldown() * 0.5f);
  EXPECT_TRUE(laser->BeamShown()) << "still on until the next search";
  Run(laser->attackCooldown());
  EXPECT_FALSE(laser->BeamShown());
}

// The target is the middle enemy, so the ray must hit one before it and one behind it. The last
// enemy on the line is centred exactly at the reach, the one beyond it is 2 units further, and the
// one beside is 0.6 off the line.
TEST_F(RangedSpecials, ThePhotonRayHitsEveryEnemyOnItsLineWithinOneAndAHalfRangesAndNoneBeside) {
  HoldFire();
  auto* photon = Equip<PhotonGun>(Row("photon"));
  ASSERT_NE(photon, nullptr);
  const float reach = photon->UnitRange() * 1.5f;
  std::vector<RecordingEnemy*> onLine;
  for (float x : {3.0f, 5.0f, reach}) onLine.push_back(AddEnemy("line", {x, 0.0f}));
  auto* beside = AddEnemy("beside", {4.0f, 0.6f});
  auto* beyond = AddEnemy("beyond", {reach + 2.0f, 0.0f});
  Sync();
  photon->target = onLine[1]->gameObject();

  photon->PerformAttack();

  for (RecordingEnemy* e : onLine) {
    EXPECT_EQ(e->hitsTaken(), 1) << "at x " << e->transform().position().x;
    EXPECT_FLOAT_EQ(e->lastHit().value, photon->Damage());
  }
  EXPECT_EQ(beside->hitsTaken(), 0);
  EXPECT_EQ(beyond->hitsTaken(), 0);
  const std::vector<PoolingObject*> streaks = Spawned("PhotonTrail");
  // One streak for the whole ray, however many enemies it passes through.
  ASSERT_EQ(streaks.size(), 1u);
  EXPECT_NEAR(streaks.front()->transform().rotationZ(), 0.0f, 1e-3f) << "along the ray";
}

TEST_F(RangedSpecials, AFlamethrowerHitSetsTheEnemyBurningForItsDamage) {
  HoldFire();
  auto* flames = Equip<FlameThrower>(Row("flamethrower"));
  ASSERT_NE(flames, nullptr);
  auto* e = AddEnemy("target", {3.0f, 0.0f});
  flames->OnHit(e);
  ASSERT_EQ(e->hitsTaken(), 1);
  EXPECT_GT(e->burningDispose.activeCount(), 0u);
  // With the weapon gone the next hit can only be the burn. Its damage is therefore compared with
  // a fresh row and not read from the weapon.
  arm->ClearWeapon();
  Run(1.05f);
  EXPECT_EQ(e->hitsTaken(), 2) << "a burn tick";
  EXPECT_FLOAT_EQ(e->lastHit().value, Row("flamethrower").damage);
  EXPECT_FLOAT_EQ(e->lastHit().pushBackForce, 0.0f);
}

}  // namespace
}  // namespace gorvo::testing
