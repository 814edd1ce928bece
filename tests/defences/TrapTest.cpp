/*
 * Checks the traps through the shop and the buildings' day cycle: bought traps are put out by
 * StartDay, strike at a fixed interval and are put away by EndWave. A strike hits the enemies
 * whose bodies reach into the trap's box at that moment, with damage worked out from the base, the
 * upgrades bought and the profile's damage factor.
 */
#include "defences/Trap.h"

#include <gtest/gtest.h>

#include "DefenceScene.h"
#include "engine/render/FrameAnimator.h"
#include "engine/render/SpriteRenderer.h"

namespace gorvo::testing {
namespace {

using Item = EShopEndWaveItemType;
using engine::Vec2;

class TrapTest : public DefenceTest {
 protected:
  // Strikes() counts with the same 1.5 s as trapInterval here, so the two must change together.
  void SetUp() override {
    DefenceTest::SetUp();
    data->dataTower.trapDamageBase = 10.0f;
    data->dataTower.trapInterval = 1.5f;
  }
  // Past `strikes` strikes of every active trap.
  void Strikes(int strikes) { Seconds(1.5 * strikes + 0.05); }
  size_t HitEffects() { return Active(std::string(defence_art::kTrapHitFx)); }
};

TEST_F(TrapTest, EachActiveTrapStrikesWhatIsInItsBoxOneIntervalApart) {
  Buy(Item::Unlock_Trap, 3);
  // The box reaches 0.8 to either side and 0.6 up and down of the trap at (3, 3); a body touches
  // it from 0.2 away but no longer from 0.3.
  RecordingEnemy* onPlate = AddEnemy({3.0f, 3.4f});
  RecordingEnemy* atTheEdge = AddEnemy({3.0f + 0.8f + 0.2f, 3.0f});  // its body reaches into the box
  RecordingEnemy* beside = AddEnemy({3.0f + 0.8f + 0.3f, 3.0f});
  RecordingEnemy* below = AddEnemy({3.0f, 3.0f - 0.6f - 0.3f});
  StartDay();
  Seconds(1.45);
  EXPECT_EQ(onPlate->hitsTaken(), 0) << "the first strike comes one interval after the day starts";
  EXPECT_FALSE(traps[2]->anim->isPlaying());
  Seconds(0.1);
  EXPECT_EQ(onPlate->hitsTaken(), 1);
  EXPECT_TRUE(traps[2]->anim->IsPlaying(Trap::kShowClip));
  EXPECT_EQ(atTheEdge->hitsTaken(), 1);
  EXPECT_EQ(beside->hitsTaken(), 0);
  EXPECT_EQ(below->hitsTaken(), 0);
  EXPECT_EQ(HitEffects(), 2u) << "a hit effect on each enemy struck";
  EXPECT_EQ(onPlate->lastHit().pushBackForce, 0.0f);
  EXPECT_FALSE(onPlate->lastHit().crit);
  EXPECT_FALSE(onPlate->lastHit().shock);
  // 1.55 s have passed, and 3.05 s more reach 4.6 s, past the strikes at 3.0 s and 4.5 s: three in
  // all.
  Strikes(2);
  EXPECT_EQ(onPlate->hitsTaken(), 3);
  EXPECT_EQ(beside->hitsTaken(), 0);
}

TEST_F(TrapTest, AnEnemyWhereTwoBoxesOverlapIsStruckByBoth) {
  Buy(Item::Unlock_Trap, 2);
  RecordingEnemy* between = AddEnemy({-0.5f, 3.0f});
  RecordingEnemy* onTheFirstOnly = AddEnemy({-1.5f, 3.0f});
  StartDay();
  Strikes(1);
  EXPECT_EQ(between->hitsTaken(), 2);
  EXPECT_EQ(onTheFirstOnly->hitsTaken(), 1);
}

TEST_F(TrapTest, OnlyTheFirstTrapsBoughtStrike) {
  Buy(Item::Unlock_Trap, 2);
  RecordingEnemy* onTheThird = AddEnemy({3.0f, 3.0f});
  StartDay();
  EXPECT_TRUE(traps[0]->gameObject()->activeSelf());
  EXPECT_TRUE(traps[1]->gameObject()->activeSelf());
  EXPECT_FALSE(traps[2]->gameObject()->activeSelf());
  Strikes(3);
  EXPECT_EQ(onTheThird->hitsTaken(), 0);

  buildings->EndWave();
  for (const Trap* trap : traps) EXPECT_FALSE(trap->gameObject()->activeSelf());
  RecordingEnemy* onTheFirst = AddEnemy({-1.5f, 3.0f});
  Strikes(2);
  EXPECT_EQ(onTheFirst->hitsTaken(), 0) << "put away at the end of the day, they strike no more";
}

TEST_F(TrapTest, UpgradesAddABasePerStrikeAndOneMorePerFiveTimesTheProfilesDamageFactor) {
  Buy(Item::Unlock_Trap);
  RecordingEnemy* victim = AddEnemy({-1.5f, 3.0f});
  struct Case {
    int upgrades;
    float globalDmg;
    float globalHp;
    float damage;
  };
  const Case cases[] = {
      {0, 1.0f, 1.0f, 10.0f},
      {6, 1.0f, 1.0f, 80.0f},  // 10 + 10 x (1 + 1 + 1 + 1 + 1 + 2)
      {6, 1.5f, 1.0f, 120.0f},
      {6, 1.0f, 3.0f, 80.0f},  // the profile's hit points are no part of a strike
  };
  // The damage factor applies to the whole sum, base included: 80 x 1.5 = 120, where raising the
  // upgrades alone would give 10 + 105 = 115. EndWave closes each round, so the next StartDay
  // begins a new interval with the new values.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.upgrades);
    run.dicShopItemBought[Item::Upgrade_Trap] = c.upgrades;
    context.globalDmgUpgrade = c.globalDmg;
    context.globalHpUpgrade = c.globalHp;
    StartDay();
    Strikes(1);
    EXPECT_FLOAT_EQ(victim->lastHit().value, c.damage);
    buildings->EndWave();
  }
}

}  // namespace
}  // namespace gorvo::testing
