/*
 * Follows the hit points of the Capital and the barriers from the run record to the field and
 * back, along with what a hit sets off: floating number, shake, health bar, damaged look, events
 * and fall. A typical test buys items into the record, calls StartDay to put them on the field,
 * deals blows with TakeDamage and then reads both the building and its record. Damage is carried
 * from one day to the next by the record, so tests that span days call EndWave and StartDay again.
 * Timed behaviour is stepped in frames, 60 to the second.
 */
#include "defences/Building.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DefenceScene.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"

namespace gorvo::testing {
namespace {

using Item = EShopEndWaveItemType;
using engine::Vec2;
using engine::Vec3;

class BuildingTest : public DefenceTest {
 protected:
  // Measured from the building itself, so zero means the icon is at home wherever the building
  // stands.
  Vec3 IconAt(const Building& b) const { return b.icon->transform().localPosition(); }
  const std::string& IconSprite(const Building& b) const {
    return b.icon->GetComponent<engine::SpriteRenderer>()->sprite();
  }
  BuildingHPBar& Bar(const Building& b) const { return *b.hpBar.Get(); }
};

TEST_F(BuildingTest, TheMaximumGrowsWithTheUpgradesAndTheGlobalFactor) {
  context.startCapitalHp = 100.0f;
  Buy(Item::Capital_Upgrade, 5);
  // SetUp has already made a record from the default context. It is made again after the start
  // value and the upgrades are set, so that the Capital begins with the full 700 and not with the
  // older amount.
  run.capitalConfig = BuildingConfig(EBuildingType::Capital, &run, context);
  StartDay();
  EXPECT_EQ(capital->MaxHP(), 700.0f) << "100 + 100 x (1 + 1 + 1 + 1 + 2)";
  EXPECT_EQ(capital->CurrentHP(), 700.0f);

  // 700 x 1.5 = 1050 is worked out afresh as the day starts, while the current 700 comes from the
  // record.
  context.globalHpUpgrade = 1.5f;
  StartDay();
  EXPECT_EQ(capital->MaxHP(), 1050.0f) << "then times the profile's hit-point factor";
  EXPECT_EQ(capital->CurrentHP(), 700.0f) << "a higher maximum does not heal";
}

TEST_F(BuildingTest, DamageLastsFromDayToDayUntilARepair) {
  Buy(Item::Unlock_Barrier, 2);
  StartDay();
  const float full = barriers[0]->MaxHP();
  capital->TakeDamage(300.0f, kCapitalAt);
  barriers[0]->TakeDamage(120.0f, {-3, 0.5f});
  barriers[1]->TakeDamage(50.0f, {0, 0});
  EXPECT_EQ(run.capitalConfig->currentHp, 700.0f) << "the hits are written into the run record";
  EXPECT_EQ(run.barrierConfigs[0].currentHp, full - 120.0f);
  buildings->EndWave();
  StartDay();
  EXPECT_EQ(capital->CurrentHP(), 700.0f);
  EXPECT_EQ(barriers[0]->CurrentHP(), full - 120.0f);

  // The repairs are bought before the day ends. If EndWave wrote the standing buildings' hit
  // points back into the record, it would undo them.
  Buy(Item::Repair_Capital);
  Buy(Item::Repair_Barrier);
  buildings->EndWave();
  StartDay();
  EXPECT_EQ(capital->CurrentHP(), capital->MaxHP());
  EXPECT_EQ(barriers[0]->CurrentHP(), full) << "a repair heals every barrier";
  EXPECT_EQ(barriers[1]->CurrentHP(), full);
}

TEST_F(BuildingTest, ABlowLargerThanWhatIsLeftLeavesExactlyZeroAndShowsInFull) {
  context.startBarrierHp = 50.0f;
  Buy(Item::Unlock_Barrier);
  StartDay();
  Barrier& barrier = *barriers[0];
  barrier.TakeDamage(80.0f, {-3.0f, 0.6f});
  EXPECT_EQ(barrier.CurrentHP(), 0.0f);
  EXPECT_EQ(run.barrierConfigs[0].currentHp, 0.0f);
  EXPECT_FALSE(barrier.IsAlive());
  EXPECT_EQ(Texts(), std::vector<std::string>{"80"}) << "the whole blow, not what was left";
  const Vec3 textAt = Last<TextDamage>(data->dataSprite.textDamagePrefabs)->transform().position();
  // The number appears at a random offset from the hit, so only its distance can be checked; the
  // small margin allows for float rounding.
  EXPECT_LE(Vec3::Distance(textAt, {-3.0f, 0.6f, 0.0f}), data->dataSprite.textRandomOffset + 1e-4f)
      << "at the point struck";

  barrier.SetCurrentHP(-5.0f);
  EXPECT_EQ(barrier.CurrentHP(), 0.0f);
  barrier.SetCurrentHP(1e9f);
  EXPECT_EQ(barrier.CurrentHP(), 0.0f) << "put away, it has no record to write";
}

TEST_F(BuildingTest, HitsShakeOutAndBackAndAHitDuringAShakeOnlyFlipsTheNextWay) {
  StartDay();
  // One entry per hit. Each shake is given time to finish, so every hit flips the direction and
  // also moves the icon.
  std::vector<bool> out;  // where each shake ended: away from home, or home
  for (int hit = 0; hit < 4; ++hit) {
    capital->TakeDamage(1.0f, kCapitalAt);
    EXPECT_TRUE(capital->jumping);
    // Four frames are about 0.067 s.
    Frames(4);  // past the 0.05 s jump
    EXPECT_FALSE(capital->jumping);
    const Vec3 at = IconAt(*capital);
    EXPECT_LE(at.Magnitude(), Building::kShakeRadius + 1e-5f);
    out.push_back(at != Vec3{});
  }
  EXPECT_EQ(out, (std::vector<bool>{true, false, true, false}));

  // The four hits above left the icon at home with the next jump due outwards. Hit 1 turns jumpOut
  // on, hit 2 turns it off without moving anything, and hit 3 turns it on again, so two jumps out
  // follow each other with no way back between them.
  capital->TakeDamage(1.0f, kCapitalAt);  // hit 1: out
  Frames(1);
  capital->TakeDamage(1.0f, kCapitalAt);  // hit 2, while it jumps: only the flag
  EXPECT_FALSE(capital->jumpOut);
  Frames(4);
  const Vec3 firstOut = IconAt(*capital);
  EXPECT_NE(firstOut, Vec3{}) << "hit 2 did not bring it back";
  capital->TakeDamage(1.0f, kCapitalAt);  // hit 3: out again
  EXPECT_TRUE(capital->jumpOut);
  Frames(4);
  EXPECT_NE(IconAt(*capital), Vec3{});
  EXPECT_NE(IconAt(*capital), firstOut) << "a fresh jump out";
}

TEST_F(BuildingTest, TheBarShowsForItsCooldownAfterEachChange) {
  Buy(Item::Unlock_Barrier);
  StartDay();
  BuildingHPBar& bar = Bar(*barriers[0]);
  EXPECT_FALSE(bar.shown()) << "laid out and hidden at the start of the day";
  barriers[0]->TakeDamage(10.0f, {-3, 0.5f});
  // Looks 0.1 s before the end of the cooldown and then 0.1 s after it, which leaves room for
  // whole frames.
  Seconds(bar.cooldownHit - 0.1);
  EXPECT_TRUE(bar.shown());
  Seconds(0.2);
  EXPECT_FALSE(bar.shown());

  barriers[0]->TakeDamage(10.0f, {-3, 0.5f});
  Seconds(2.0);
  barriers[0]->TakeDamage(10.0f, {-3, 0.5f});
  // By now more than a full cooldown has passed since the first of these two hits, so a wait
  // counted from that one would already have hidden the bar.
  Seconds(bar.cooldownHit - 0.1);
  EXPECT_TRUE(bar.shown()) << "each change starts the wait again";
  Seconds(0.2);
  EXPECT_FALSE(bar.shown());
}

TEST_F(BuildingTest, TheBarsSpriteFollowsTheShareLeftAndItsTextTheTruncatedHitPoints) {
  context.startBarrierHp = 120.0f;
  Buy(Item::Unlock_Barrier);
  StartDay();
  BuildingHPBar& bar = Bar(*barriers[0]);
  struct Case {
    float hp;
    const std::string_view sprite;
    const char* text;
  };
  // Shares of 32, 50 and 70 percent take the low, middle and full sprite. 57.9 of 120 is about 48
  // percent, so it is still the middle one, and its text drops the fraction to 57 where rounding
  // would show 58.
  const Case cases[] = {
      {0.32f * 120.0f, defence_art::kHpBarLow, "38/120"},  {0.50f * 120.0f, defence_art::kHpBarMid, "60/120"},
      {0.70f * 120.0f, defence_art::kHpBarFull, "84/120"}, {57.9f, defence_art::kHpBarMid, "57/120"},
      {120.0f, defence_art::kHpBarFull, "120/120"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    barriers[0]->SetCurrentHP(c.hp);
    // Called by hand so that the bar draws the value just set, without a blow being dealt.
    bar.OnHpChange();
    EXPECT_EQ(bar.bar->sprite(), c.sprite);
    EXPECT_EQ(bar.textHp->text(), c.text);
    EXPECT_FLOAT_EQ(bar.bar->transform().localScale().x, c.hp / 120.0f);
  }
}

TEST_F(BuildingTest, BelowHalfABuildingLooksDamaged) {
  Buy(Item::Unlock_Barrier);
  StartDay();
  EXPECT_EQ(IconSprite(*capital), defence_art::kCapital);
  // 55 percent off leaves 45, below half. The barrier first goes down to 60 percent and keeps its
  // look, then to 40 and changes.
  capital->TakeDamage(capital->MaxHP() * 0.55f, kCapitalAt);
  EXPECT_EQ(IconSprite(*capital), defence_art::kCapitalDamaged);
  barriers[0]->TakeDamage(barriers[0]->MaxHP() * 0.4f, {-3, 0.5f});
  EXPECT_EQ(IconSprite(*barriers[0]), defence_art::kBarrier);
  barriers[0]->TakeDamage(barriers[0]->MaxHP() * 0.2f, {-3, 0.5f});
  EXPECT_EQ(IconSprite(*barriers[0]), defence_art::kBarrierDamaged);
  Buy(Item::Repair_Capital);
  buildings->EndWave();
  StartDay();
  EXPECT_EQ(IconSprite(*capital), defence_art::kCapital) << "repaired, whole again";
}

TEST_F(BuildingTest, AFallenBarrierStandsAgainTheNextDayOnlyIfItsRecordHasHitPoints) {
  Buy(Item::Unlock_Barrier);
  StartDay();
  Barrier& barrier = *barriers[0];
  ASSERT_TRUE(barrier.gameObject()->activeSelf());
  barrier.TakeDamage(1e6f, {-3, 0.5f});
  barrier.TakeDamage(1e6f, {-3, 0.5f});  // a second blow in the same frame
  EXPECT_FALSE(barrier.IsAlive());
  EXPECT_FALSE(barrier.gameObject()->activeSelf()) << "gone from the line";
  EXPECT_TRUE(barrier.rubble->activeSelf()) << "its rubble left where it stood";
  EXPECT_EQ(run.barrierConfigs[0].currentHp, 0.0f);
  EXPECT_EQ(barrier.OnHpChange.count(), 0u) << "nobody follows a fallen barrier";

  buildings->EndWave();
  StartDay();
  // The record decides: with 0 hit points in it, StartDay leaves the barrier down and shows its
  // rubble again.
  EXPECT_FALSE(barrier.IsAlive()) << "saved at 0, it stays down for the day";
  EXPECT_FALSE(barrier.gameObject()->activeSelf());
  EXPECT_TRUE(barrier.rubble->activeSelf());

  Buy(Item::Repair_Barrier);
  buildings->EndWave();
  EXPECT_FALSE(barrier.rubble->activeSelf()) << "the end of the day clears the field";
  StartDay();
  EXPECT_TRUE(barrier.IsAlive());
  EXPECT_TRUE(barrier.gameObject()->activeSelf());
  EXPECT_FALSE(barrier.rubble->activeSelf());
  EXPECT_EQ(barrier.CurrentHP(), barrier.MaxHP());
}

TEST_F(BuildingTest, TheCapitalTakesHitsOnlyDuringPlay) {
  StartDay();
  // Counted only from here on, because StartDay itself raises ON_CAPITAL_TAKE_DAMAGE once and the
  // counts must begin at zero.
  int* hpEvents = Count(Constant::ON_CAPITAL_TAKE_DAMAGE);
  int* warnings = Count(Constant::CAPITAL_HIT);
  int* hitWarnings = Count(Constant::START_HIT_WARNING);
  for (GameState state : {GameState::Pause, GameState::MainUi}) {
    game->State = state;
    capital->TakeDamage(100.0f, kCapitalAt);
    Frames(1);
    EXPECT_EQ(capital->CurrentHP(), capital->MaxHP());
    EXPECT_EQ(TextCount(), 0u);
    EXPECT_FALSE(capital->jumping);
    EXPECT_FALSE(Bar(*capital).shown());
    // Counters only go up, so a sum of 0 means that none of the three events was raised.
    EXPECT_EQ(*hpEvents + *warnings + *hitWarnings, 0);
  }
  game->State = GameState::Gameplay;
  capital->TakeDamage(100.0f, kCapitalAt);
  EXPECT_EQ(capital->CurrentHP(), capital->MaxHP() - 100.0f);
  EXPECT_EQ(*hpEvents, 1);
  EXPECT_EQ(*warnings, 1);
  EXPECT_EQ(*hitWarnings, 1);
}

TEST_F(BuildingTest, TheCapitalsHitsKeepTheHitWarningOnUntilTwoSecondsAfterTheLast) {
  // Subscribed before StartDay this time, so the event raised by the start of the day is counted:
  // 1 then, and 3 after two hits.
  int* hpEvents = Count(Constant::ON_CAPITAL_TAKE_DAMAGE);
  int* starts = Count(Constant::START_HIT_WARNING);
  int* stops = Count(Constant::STOP_HIT_WARNING);
  std::vector<Vec2> hitsWarned;
  scene.events().Subscribe(Constant::CAPITAL_HIT, this, [&hitsWarned](const std::any& data) {
    // The pointer form of any_cast gives null for another type, so an event without a Vec2 shows
    // up as a missing entry and does not throw.
    if (const auto* at = std::any_cast<Vec2>(&data)) hitsWarned.push_back(*at);
  });
  StartDay();
  EXPECT_EQ(*hpEvents, 1) << "the screen hears the hit points the day starts with";
  capital->TakeDamage(5.0f, {0.5f, -2.0f});
  Seconds(1.5);
  capital->TakeDamage(5.0f, {-0.5f, -2.5f});
  EXPECT_EQ(*starts, 2);
  EXPECT_EQ(*hpEvents, 3);
  EXPECT_EQ(hitsWarned, (std::vector<Vec2>{{0.5f, -2.0f}, {-0.5f, -2.5f}})) << "the warning points at the hits";
  // 3.4 s after the first hit but only 1.9 s after the second, so the warning must still be on.
  // The next 0.2 s take it past two seconds from the last hit.
  Seconds(1.9);
  EXPECT_EQ(*stops, 0);
  Seconds(0.2);
  EXPECT_EQ(*stops, 1);
  Seconds(3);
  EXPECT_EQ(*stops, 1);

  capital->TakeDamage(5.0f, kCapitalAt);
  capital->gameObject()->SetActive(false);
  EXPECT_EQ(*stops, 2) << "a Capital that goes away stops its warning at once";
  // Waits past the two seconds to see that the hit's own countdown does not stop the warning a
  // second time.
  Seconds(3);
  EXPECT_EQ(*stops, 2);
  // The handler holds a reference to hitsWarned, a local of this test, so it has to go before that
  // vector does.
  scene.events().UnsubscribeAll(this);
}

TEST_F(BuildingTest, TheCapitalFallsOnceHoweverManyBlowsLandInItsFrame) {
  int* falls = Count(Constant::BUILDING_FELL);
  StartDay();
  const float hp = capital->CurrentHP();
  // Each blow is worth the full hit points, so the first one already fells the Capital and the
  // other two must not raise BUILDING_FELL again.
  for (int blow = 0; blow < 3; ++blow) capital->TakeDamage(hp, kCapitalAt);
  EXPECT_FALSE(capital->IsAlive());
  EXPECT_EQ(capital->CurrentHP(), 0.0f);
  EXPECT_EQ(*falls, 1);

  // No blow is dealt this time: the 0 in the record is enough for StartDay to raise the event.
  run.capitalConfig->currentHp = 0.0f;
  StartDay();
  EXPECT_FALSE(capital->IsAlive()) << "a Capital saved at 0 falls as the day starts";
  EXPECT_EQ(*falls, 2);
}

TEST_F(BuildingTest, HitPointsAboveTheMaximumAreBroughtDownAsTheDayStarts) {
  engine::LogCapture log;
  // Written straight into the record, past the building's own methods, so StartDay is what meets
  // the excess. It must lower both the Capital and the record from 5000 to 1000.
  run.capitalConfig->currentHp = 5000.0f;
  StartDay();
  EXPECT_EQ(capital->CurrentHP(), capital->MaxHP());
  EXPECT_EQ(run.capitalConfig->currentHp, capital->MaxHP());
  EXPECT_TRUE(log.Contains("Capital: 5000 hit points are above its maximum 1000; clamped")) << log.Lines().size();
}

}  // namespace
}  // namespace gorvo::testing
