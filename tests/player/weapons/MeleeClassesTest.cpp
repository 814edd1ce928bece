/*
 * Exercises what melee weapons do beyond a plain hit: the needle's slow, the torch's burn and the
 * hammer's lightning on every fourth attack. The needle and torch are left to find and strike the
 * enemy themselves, while the hammer is held back and driven through PerformAttack with a target
 * set by the test. Sync follows the placing of enemies wherever the weapon has to find them
 * through the physics world. The hammer's waits are fractions of 1 / AttackSpeed, so they follow
 * the speed in its row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "enemies/Enemy.h"
#include "engine/physics/Collider2D.h"
#include "player/weapons/Acupuncture.h"
#include "player/weapons/Mjolnir.h"
#include "player/weapons/WeaponClassScene.h"
#include "player/weapons/Torch.h"
#include "player/weapons/WeaponHurtBox.h"

namespace gorvo::testing {
namespace {

using MeleeSpecials = SpecialWeaponScene;

// The count is checked as at least one because the weapon attacks at its own pace and the test
// does not fix how many stabs fit into the run.
TEST_F(MeleeSpecials, TheNeedlesStabSlowsWhatItHitsByItsEffect) {
  auto* needle = Equip<Acupuncture>(Row("needle"));
  ASSERT_NE(needle, nullptr);
  auto* e = AddEnemy("target", {1.4f, 0.0f});
  Sync();

  Run(0.3f);  // it finds the enemy, stabs, and the blade meets it

  ASSERT_GE(e->hitsTaken(), 1);
  EXPECT_FLOAT_EQ(e->lastHit().value, needle->Damage());
  EXPECT_TRUE(e->slowHit);
  EXPECT_FLOAT_EQ(e->slowHitValue, static_cast<float>(needle->EffectHit()));
}

TEST_F(MeleeSpecials, TheTorchsSweepSetsWhatItHitsBurningForItsDamage) {
  auto* torch = Equip<Torch>(Row("torch"));
  ASSERT_NE(torch, nullptr);
  // Kept in a local so that the check after ClearWeapon does not go through the torch pointer.
  const float damage = torch->Damage();
  auto* e = AddEnemy("target", {1.3f, 0.0f});
  Sync();

  Run(0.3f);

  ASSERT_GE(e->hitsTaken(), 1);
  EXPECT_FLOAT_EQ(e->lastHit().value, damage);
  EXPECT_GT(e->burningDispose.activeCount(), 0u);
  const int hits = e->hitsTaken();
  arm->ClearWeapon();  // what follows is the burn alone
  // Long enough for one burn tick and too short for a second. The tick carries the full damage but
  // no push, which tells it from a hit by the blade.
  Run(1.05f);
  EXPECT_EQ(e->hitsTaken(), hits + 1);
  EXPECT_FLOAT_EQ(e->lastHit().value, damage);
  EXPECT_FLOAT_EQ(e->lastHit().pushBackForce, 0.0f);
}

class MjolnirTest : public SpecialWeaponScene {
 protected:
  // Fire is held before the hammer is equipped, so its count of sweeps moves only when a test
  // attacks. A failed assertion here keeps the test body from running with a null hammer.
  void SetUp() override {
    SpecialWeaponScene::SetUp();
    HoldFire();
    hammer = Equip<Mjolnir>(Row("mjolnir"));
    ASSERT_NE(hammer, nullptr);
  }
  // Five enemies within twice the hammer's range, as the physics world lists them.
  std::vector<engine::GameObject*> PlaceFive() {
    // The last two places scale with the reach, at about 0.86 and 0.9 of it, so they stay inside
    // if the row's range changes. The list comes back in the physics world's order and not in the
    // order of placing, because the special strike goes by that order.
    const float reach = 2.0f * hammer->UnitRange();
    for (const engine::Vec2 at : {engine::Vec2{0.3f, 0.9f}, engine::Vec2{-0.8f, 0.4f}, engine::Vec2{0.5f, -0.9f},
                                  engine::Vec2{-reach * 0.7f, -reach * 0.5f}, engine::Vec2{reach * 0.9f, 0.0f}})
      AddEnemy("near", at);
    Sync();
    std::vector<engine::GameObject*> listed = ListedAround({0.0f, 0.0f}, reach);
    EXPECT_EQ(listed.size(), 5u);
    return listed;
  }
  // The blade's collider is on during a normal sweep and off during the special, which is how the
  // tests tell them apart.
  bool BladeOut() const { return hammer->weaponHurtBox->weaponCollider->enabled(); }

  Mjolnir* hammer = nullptr;
};

// A special is recognised by the blade being in and the hand held at 90 degrees; anything else is
// noted as a question mark and fails the comparison. Each wait is a full cooldown, so one attack
// is over before the next.
TEST_F(MjolnirTest, EveryFourthAttackIsTheSpecialOne) {
  auto* e = AddEnemy("target", {1.2f, 0.0f});
  hammer->target = e->gameObject();
  std::vector<std::string> kinds;
  for (int attack = 0; attack < 5; ++attack) {
    hammer->PerformAttack();
    const float handAngle = arm->HandSlot->transform().rotationZ();
    kinds.push_back(BladeOut() ? "normal" : (std::abs(handAngle - 90.0f) < 1e-3f ? "special" : "?"));
    Run(1.0f / hammer->AttackSpeed());
  }
  EXPECT_EQ(kinds, (std::vector<std::string>{"normal", "normal", "normal", "special", "normal"}));
}

// Half of five rounds down to two. The target is the last one listed and must stay unhurt, which
// shows that the choice goes by the list and not by the target.
TEST_F(MjolnirTest, TheSpecialStrikesTheFirstHalfOfTheEnemiesListedWithinTwiceItsRange) {
  std::vector<engine::GameObject*> listed = PlaceFive();
  auto* away = AddEnemy("away", {2.0f * hammer->UnitRange() + 1.0f, 0.0f});
  Sync();
  hammer->target = listed.back();
  // Setting the count to its limit makes the very next attack the special one, without three
  // sweeps that could hit the same enemies.
  hammer->sweepCount = Mjolnir::kNormalAttacks;

  hammer->PerformAttack();
  EXPECT_EQ(hammer->sweepCount, 0);
  // Raised in a quarter of the cooldown, bolts each tenth after it, the end at the half.
  Run(0.55f / hammer->AttackSpeed());
  EXPECT_FALSE(arm->Attacking()) << "the attack is over";
  EXPECT_EQ(Spawned("FxStrike").size(), 2u);
  Run(1.0f / hammer->AttackSpeed());

  for (size_t i = 0; i < listed.size(); ++i) {
    // The cast holds because the scene's enemies are made by AddEnemy, which gives RecordingEnemy
    // objects.
    const auto* e = static_cast<const RecordingEnemy*>(EnemyOf(listed[i]));
    SCOPED_TRACE(i);
    if (i < 2) {
      ASSERT_EQ(e->hitsTaken(), 1);
      EXPECT_FLOAT_EQ(e->lastHit().value, hammer->Damage());
      EXPECT_TRUE(e->lastHit().crit) << "shown as critical";
      EXPECT_FLOAT_EQ(e->lastHit().pushBackForce, 0.0f);
    } else {
      EXPECT_EQ(e->hitsTaken(), 0);
    }
  }
  EXPECT_EQ(away->hitsTaken(), 0);
}

// The second attack comes at 0.27 of the cooldown, after the raise at 0.25 and before the first
// bolt at 0.35. The count was reset by the special, so this attack is a normal sweep.
TEST_F(MjolnirTest, TheNextAttackCancelsTheLightningStillDue) {
  std::vector<engine::GameObject*> listed = PlaceFive();
  Sync();
  hammer->target = listed.front();
  hammer->sweepCount = Mjolnir::kNormalAttacks;
  hammer->PerformAttack();
  Run(0.27f / hammer->AttackSpeed());  // raised and called; the first bolt is due at 0.35
  ASSERT_GT(hammer->lightningDispose.activeCount(), 0u);

  hammer->PerformAttack();
  Run(1.0f / hammer->AttackSpeed());

  for (engine::GameObject* o : listed) {
    const auto* e = static_cast<const RecordingEnemy*>(EnemyOf(o));
    // The sweep may hit these enemies with the blade, so a hit alone proves nothing; the critical
    // mark is what tells a bolt.
    EXPECT_FALSE(e->hitsTaken() > 0 && e->lastHit().crit) << "struck by a bolt";
  }
}

}  // namespace
}  // namespace gorvo::testing
