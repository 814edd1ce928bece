/*
 * Takes the hero through hits, death, revival, healing, aiming and permanent upgrades inside a
 * running battle. The base fixture supplies the battle and the hero; PlayerTest adds a counter of
 * hit-point changes, a device that counts vibrations, and helpers that read the bar, the shield,
 * the floating numbers and the current screen. Much of this depends on time: a death opens its
 * screen a second later and a revival protects for two seconds, so the waits in a test add up and
 * their order matters. UpgradeEffectTest builds on the same fixture to follow the burst effects.
 */
#include "player/Player.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "HeroBattle.h"
#include "combat/DamageCast.h"
#include "core/common/Constant.h"
#include "core/records/IngameData.h"
#include "data/DataManager.h"
#include "enemies/Enemy.h"
#include "engine/base/Device.h"
#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "pickups/TextDamage.h"
#include "player/CharacterVisual.h"
#include "player/HpBarPlayer.h"
#include "player/TankMovement.h"
#include "services/Analytics.h"
#include "ui/UIManager.h"

namespace gorvo::testing {
namespace {

class PlayerTest : public HeroBattle {
 protected:
  void SetUp() override {
    // The base SetUp has to come first, because the next line already uses `player`.
    HeroBattle::SetUp();
    player->OnHpChange.Add(this, [this] { ++hpChanges; });
    engine::SetDevice(&device);
  }
  void TearDown() override {
    // The registered device is a member of this fixture, so its address must be withdrawn before
    // the fixture is destroyed.
    engine::SetDevice(nullptr);
    HeroBattle::TearDown();
  }

  // The day's start shows the hit points once; changes are counted from there.
  void StartDay(float hp = 100.0f) {
    HeroBattle::StartDay(hp);
    hpChanges = 0;
  }
  const DataSprite& Sprites() const { return battle.data->dataSprite; }
  // The floating numbers on the field, once their pop is over.
  std::vector<const engine::WorldText*> Texts() {
    // Reading the texts moves the scene on by 13 frames, so other timers run on as well and the
    // caller has to allow for them.
    Frames(13);
    std::vector<const engine::WorldText*> out;
    for (PoolingObject* o : Active(Sprites().textDamagePrefabs))
      out.push_back(static_cast<TextDamage*>(o)->textDamage.Get());
    return out;
  }
  // The bar is filled by scaling it along x, so 1 is full and 88 of 100 hit points give 0.88.
  float BarFill() const { return player->hpBar->bar->transform().localScale().x; }
  bool Shown(const engine::Ref<engine::GameObject>& o) const { return o->activeSelf(); }
  // Asks for both the flag that drops hits and the visible shield, so one without the other
  // doesn't count as shielded.
  bool Shielded() const { return player->isImortal && Shown(player->shieldObj); }
  std::string_view Screen() const { return UIManager::Instance()->screen(); }

  // Dies from full health and waits out the real second before the offer or the end.
  void DieAndWait() {
    // The hero must be open to hits. Within two seconds of a revival this hit would be dropped,
    // which is why callers wait 2.1 s between a revival and the next death on the same day.
    player->TakeHit(player->CurrentHp());
    // A failed ASSERT leaves this helper but not the test that called it, so the test's later
    // checks would still run.
    ASSERT_FALSE(player->isAlive);
    Seconds(1.05);
  }
  // The revive screen's way back: the revival, then the time scale it stopped comes back.
  void Revive() {
    player->Revival();
    battle.timers->ReturnTimeScale();
  }

  int hpChanges = 0;
  engine::NullDevice device;
};

TEST_F(PlayerTest, TheHeroStandsWithItsPartsAndEnemyStrikesReachIt) {
  EXPECT_EQ(player->gameObject()->layer(), scene.physics().layers().NameToLayer(Constant::LAYER_Player));
  EXPECT_EQ(player->armRoot->transform().childCount(), Constant::MAX_HAND_ACTIVE) << "six hands";
  EXPECT_FALSE(Shown(player->shieldObj));
  EXPECT_FALSE(Shown(player->graveStone));
  EXPECT_FALSE(player->hpBar->gameObject()->activeSelf()) << "no bar before a game";
  StartDay();
  EXPECT_TRUE(player->hpBar->gameObject()->activeSelf());
  EXPECT_TRUE(player->isAlive);
  const engine::Vec3 armPoint = player->currentVisual->armRoot->transform().position();
  EXPECT_NEAR(player->armRoot->transform().position().y, armPoint.y + CharacterVisual::kArmLift, 1e-5f);

  Frames(2);  // the collision world has the hero where it stands
  // 100 - 12 leaves 88 hit points, and the bar and the vibration count must follow from the same
  // strike.
  Helper::CastEnemyCircleDamage(scene, player->transform().position().xy(), 0.5f, 12.0f);
  EXPECT_FLOAT_EQ(player->CurrentHp(), 88.0f);
  EXPECT_FLOAT_EQ(BarFill(), 0.88f);
  EXPECT_EQ(device.vibrations, 1);
  player->ToggVibrateSetting();
  player->TakeHit(8.0f);
  EXPECT_EQ(device.vibrations, 1) << "the profile's switch is off";
}

TEST_F(PlayerTest, ALethalHitKillsOnceWithOneChangeAndItsNumber) {
  StartDay(30.0f);
  engine::LogCapture log;
  // The list of recent events is static and outlasts a single test, so it is emptied to make sure
  // the event found below comes from this death.
  Analytics::ClearRecent();
  player->TakeHit(30.0f);
  EXPECT_EQ(player->CurrentHp(), 0.0f);
  EXPECT_FALSE(player->isAlive);
  EXPECT_EQ(hpChanges, 1);
  EXPECT_EQ(battle.game->State, GameState::Pause);
  EXPECT_TRUE(log.Contains("Player Die"));
  EXPECT_NE(std::ranges::find(Analytics::Recent(), "Gorvo_Defend_Die_Level_1"), Analytics::Recent().end());
  EXPECT_FALSE(player->currentVisual->gameObject()->activeSelf());
  EXPECT_TRUE(Shown(player->graveStone));
  EXPECT_EQ(player->PLayerData().totalDie, 1);
  EXPECT_FALSE(player->tankMovement->IsInitialize);

  // One number for one hit, showing the damage dealt. A death must not add a second text of its
  // own.
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text(), "30");
  EXPECT_EQ(texts[0]->color(), Sprites().playerHitTextColor);

  player->TakeHit(5.0f);
  EXPECT_EQ(hpChanges, 1) << "the dead take no hits";
}

TEST_F(PlayerTest, HitsOutsideTheDayOrWhileImmortalAreDroppedWithoutTrace) {
  StartDay();
  player->SetImortal();
  player->TakeHit(10.0f);
  // Immortality is lifted before the second hit, so that hit is dropped because of the pause
  // alone.
  player->StopImortal();
  battle.game->SetState(GameState::Pause);
  player->TakeHit(10.0f);
  EXPECT_EQ(player->CurrentHp(), 100.0f);
  EXPECT_EQ(hpChanges, 0);
  EXPECT_EQ(device.vibrations, 0);
  EXPECT_TRUE(Texts().empty());
}

TEST_F(PlayerTest, TheFirstDeathOfADayOffersTheReviveAfterARealSecond) {
  StartDay();
  player->TakeHit(100.0f);
  Seconds(0.9);
  EXPECT_EQ(Screen(), "uIInGame") << "the scene keeps moving for a second";
  EXPECT_EQ(scene.clock().timeScale(), 1.0f);
  // 0.9 + 0.15 = 1.05 s since the death, just past the second.
  Seconds(0.15);
  EXPECT_EQ(Screen(), "uIDie");
  EXPECT_EQ(scene.clock().timeScale(), 0.0f) << "then the game pauses behind the offer";
}

TEST_F(PlayerTest, ARevivalComesBackWholeAndImmortalForTwoSeconds) {
  StartDay();
  DieAndWait();
  // The lethal hit was counted as a change too. Starting again from zero leaves the revival's own
  // change as the one expected below.
  hpChanges = 0;
  Revive();
  EXPECT_EQ(battle.game->State, GameState::Gameplay);
  EXPECT_TRUE(player->isAlive);
  EXPECT_TRUE(player->currentVisual->gameObject()->activeSelf());
  EXPECT_FALSE(Shown(player->graveStone));
  EXPECT_TRUE(player->tankMovement->IsInitialize);
  EXPECT_EQ(player->CurrentHp(), 100.0f);
  EXPECT_EQ(hpChanges, 1);
  EXPECT_EQ(battle.run->AdsRevieCount(), 1);
  // The lethal hit's number may still be on the field, so the last text is compared and the count
  // is left open. The revival shows the whole gain, from 0 to 100.
  const auto heal = Texts();
  ASSERT_FALSE(heal.empty());
  EXPECT_EQ(heal.back()->text(), "+100");

  EXPECT_TRUE(Shielded());
  player->TakeHit(40.0f);
  // The 13 frames spent in Texts() already belong to the immortality. This wait still ends inside
  // the two seconds, and the further 0.5 s below ends past them.
  Seconds(1.5);
  player->TakeHit(40.0f);
  EXPECT_EQ(player->CurrentHp(), 100.0f) << "hits within the two seconds change nothing";
  Seconds(0.5);
  EXPECT_FALSE(Shielded());
  player->TakeHit(40.0f);
  EXPECT_EQ(player->CurrentHp(), 60.0f);
}

TEST_F(PlayerTest, ASecondDeathTheSameDayEndsTheGame) {
  StartDay();
  DieAndWait();
  Revive();
  // Waits out the two seconds of immortality, or the second lethal hit would be dropped and the
  // hero would not die.
  Seconds(2.1);
  DieAndWait();
  EXPECT_EQ(Screen(), "uIPopupWin") << "the results popup";
  EXPECT_EQ(battle.game->State, GameState::Pause);
  EXPECT_TRUE(player->currentVisual->gameObject()->activeSelf()) << "the game's end shows the hero again";
  EXPECT_FALSE(Shown(player->graveStone));
  EXPECT_FALSE(player->hpBar->gameObject()->activeSelf());
}

TEST_F(PlayerTest, ALaterDayOffersTheReviveAgain) {
  StartDay();
  DieAndWait();
  Revive();
  Seconds(2.1);
  battle.game->StartWave();  // the shop's continue into day 2
  ASSERT_EQ(battle.run->CurrentWave(), 2);
  // The second death of the run but the first of day 2, so the offer has to depend on the day and
  // not on the whole run.
  DieAndWait();
  EXPECT_EQ(Screen(), "uIDie");
}

TEST_F(PlayerTest, ADayEndingWithinTheImmortalityStartsTheNextWithoutTheShield) {
  StartDay();
  DieAndWait();
  Revive();
  Seconds(1.0);
  // The day ends with one of the two seconds still to go. The three seconds after it would be
  // plenty for a routine that was still running to take the shield away.
  player->EndWave();
  Seconds(3.0);
  EXPECT_TRUE(Shielded()) << "the routine stopped before it could end the immortality";
  // With the routine gone, nothing but the start of a day is left to clear the flag and the
  // shield. If it didn't, the hero would go on ignoring hits.
  battle.game->StartWave();
  EXPECT_FALSE(player->isImortal);
  EXPECT_FALSE(Shown(player->shieldObj));
  player->TakeHit(10.0f);
  EXPECT_EQ(player->CurrentHp(), 90.0f);
}

TEST_F(PlayerTest, HealsStopAtTheMaximumButShowTheAmountAskedFor) {
  StartDay(80.0f);
  // Half of the maximum is 50, and 80 + 50 = 130 is cut to 100. The text still says +50 although
  // the hero gained 20.
  player->RecoverHpPercent(50.0f);
  EXPECT_EQ(player->CurrentHp(), 100.0f);
  EXPECT_EQ(hpChanges, 1);
  // Zero and negative amounts are dropped before anything happens: no change is reported and no
  // text appears, so one text is all that is found below.
  player->RecoverHpPercent(0.0f);
  player->RecoverHpValue(-5.0f);
  EXPECT_EQ(hpChanges, 1) << "nothing to heal";
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text(), "+50");
  EXPECT_EQ(texts[0]->color(), Sprites().healTextColor);
}

TEST_F(PlayerTest, StoredHitPointsAboveTheMaximumNeverShow) {
  StartDay();
  SetHp(150.0f, 100.0f);  // a record written elsewhere
  EXPECT_EQ(player->CurrentHp(), 100.0f);
  // Writing the hit points back, already cut to 100, refreshes the bar, which must then be exactly
  // full and not 1.5 times its length.
  player->SetCurrentHp(player->CurrentHp());
  EXPECT_EQ(BarFill(), 1.0f);
  player->TakeHit(30.0f);
  EXPECT_EQ(player->CurrentHp(), 70.0f) << "taken from the maximum, not from the stored 150";
  player->SetCurrentHp(500.0f);
  EXPECT_EQ(battle.run->IngameData()->playerCurrentHp, 100.0f) << "and never written above it";
}

TEST_F(PlayerTest, TheAimIsChosenOncePerSecondOfTheDay) {
  StartDay();
  const engine::Vec3 at = player->transform().position();
  // 3.5 units away is inside the five units the aim searches, so distance can't be the reason for
  // the missing target two frames later.
  Enemy* walker = battle.spawner->SpawnEnemy("Walker", at + engine::Vec3{0.0f, 3.5f, 0.0f});
  ASSERT_NE(walker, nullptr);
  Frames(2);
  EXPECT_FALSE(player->playerTarget) << "not before the second's tick";
  Seconds(1.0);
  EXPECT_EQ(player->playerTarget.Get(), walker->gameObject());
  walker->Despawn();
  Seconds(1.0);
  EXPECT_FALSE(player->playerTarget) << "nothing within five units";
}

// The factor grows by a fixed tenth per level and is not compounded: level 5 gives 1 + 5 x 0.1 =
// 1.5.
struct UpgradeCase {
  int level;
  float factor;
};

TEST_F(PlayerTest, EachPermanentLevelAddsTenPercent) {
  for (const UpgradeCase c : {UpgradeCase{0, 1.0f}, {1, 1.1f}, {5, 1.5f}}) {
    SCOPED_TRACE(c.level);
    for (EGlobalUpgrade type : {EGlobalUpgrade::Damage, EGlobalUpgrade::Hp, EGlobalUpgrade::Loot})
      player->PLayerData().dicGlobalUpgrade[type] = c.level;
    // The levels were written straight into the profile, so the three factors have to be worked
    // out again before they are compared.
    player->InitGlobalUpgrade();
    EXPECT_FLOAT_EQ(player->GlobalDmgUpgrade, c.factor);
    EXPECT_FLOAT_EQ(player->GlobalHpUpgrade, c.factor);
    EXPECT_FLOAT_EQ(player->GlobalLootUpgrade, c.factor);
  }
}

// The upgrade burst is spawned on the hero and rides along with it.
class UpgradeEffectTest : public PlayerTest {
 protected:
  std::vector<PoolingObject*> Bursts() const { return Active(Sprites().fxUpgrade); }
  // all_of is true for an empty list, so this proves something only beside a check of the number
  // of bursts.
  bool AllOnTheHero() const {
    const auto bursts = Bursts();
    return std::ranges::all_of(bursts,
                               [this](PoolingObject* fx) { return fx->transform().parent() == &player->transform(); });
  }
};

TEST_F(UpgradeEffectTest, EachOfTheFourUpgradePickupsBurstsOnTheHero) {
  StartDay();
  for (EItemInGame type :
       {EItemInGame::RecoverHp, EItemInGame::DmgBoost, EItemInGame::MoveSpeedBoost, EItemInGame::HpBoost}) {
    SCOPED_TRACE(static_cast<int>(type));
    // No frame runs inside the loop, so earlier bursts are still active. Each pass therefore
    // compares with the count just before its own reward, and four remain at the end.
    const size_t before = Bursts().size();
    battle.run->ReceiveReward(type, 1);
    EXPECT_EQ(Bursts().size(), before + 1);
  }
  EXPECT_TRUE(AllOnTheHero());
  for (EItemInGame type : {EItemInGame::Coin, EItemInGame::Weapon, EItemInGame::ChestInGame})
    battle.run->ReceiveReward(type, 1);
  EXPECT_EQ(Bursts().size(), 4u) << "coins, weapons and chests bring none";
}

TEST_F(UpgradeEffectTest, APermanentUpgradeBurstsOnTheHero) {
  // This goes through the hero's own upgrade call, which must both raise the stored level, here
  // from 0 to 1, and spawn the burst. No day has to be running for it.
  player->UpgradeGlobal(EGlobalUpgrade::Damage);
  EXPECT_EQ(player->PLayerData().GetGlobalUpgradeLevel(EGlobalUpgrade::Damage), 1);
  EXPECT_EQ(Bursts().size(), 1u);
  EXPECT_TRUE(AllOnTheHero());
}

}  // namespace
}  // namespace gorvo::testing
