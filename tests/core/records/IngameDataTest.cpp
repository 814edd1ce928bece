/*
 * Pins down the run record's rules and its saved JSON form. The first half drives an IngameData
 * through purchases, tower draws and slot changes with a FakeRunContext, then checks the record's
 * fields and the calls the context received. The second half feeds text to ReadIngameData and
 * checks four outcomes: values read as stored, numbers out of range clamped, unusable tower
 * entries dropped, and wrong types or broken text refused as a whole. Clamping and dropping must
 * leave one log line, which LogCapture counts, and must not disturb the other fields.
 */
#include "core/records/IngameData.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "FakeRunContext.h"
#include "HostileRecordCases.h"
#include "RecordExpectations.h"
#include "engine/base/Log.h"
#include "util/TopOfRangeRandom.h"

namespace gorvo {
namespace {

using testing::FakeRunContext;
using Item = EShopEndWaveItemType;

// GoogleTest builds a new fixture for each TEST_F, so purchases and context counters start afresh
// and no test depends on another.
class IngameDataTest : public ::testing::Test {
 protected:
  IngameData run;
  FakeRunContext context;
};

TEST_F(IngameDataTest, FreshRecordHasEveryMapFilled) {
  // ASSERT stops here on a wrong size, since at() below would throw on a missing slot. The slot
  // map holds all six keys from the start, with None for an empty slot, while the owned map holds
  // nothing until a tower is added.
  ASSERT_EQ(run.dicUsedTower.size(), 6u);
  for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(run.dicUsedTower.at(slot), ETowerType::None);
  EXPECT_EQ(run.dicShopItemBought.size(), engine::EnumCount<EShopEndWaveItemType>());
  EXPECT_EQ(run.dicFieldItem.size(), engine::EnumCount<EItemInGame>());
  EXPECT_TRUE(run.dicOwnedTower.empty());
  EXPECT_FALSE(run.capitalConfig.has_value());
  EXPECT_EQ(run.UsedTowerNumb(), 0);
}

// Upgrade number k adds 1 + k / 5 bases, with the division rounded down. Upgrades 1 to 4 add one
// each, so 4 give 1000 * 5 = 5000; upgrades 5 to 9 add two each, so 9 give 1000 * 15 = 15000; the
// tenth adds three and reaches 18000.
TEST_F(IngameDataTest, MaxHpGrowsByOneBaseThenMoreEveryFiveUpgrades) {
  struct Case {
    int upgrades;
    float capitalHp;
  };
  for (const Case& c : {Case{0, 1000}, Case{4, 5000}, Case{5, 7000}, Case{9, 15000}, Case{10, 18000}}) {
    SCOPED_TRACE(c.upgrades);
    // The count is set directly, because OnBuyItem would add to it and also run the purchase's
    // other effects.
    run.dicShopItemBought[Item::Capital_Upgrade] = c.upgrades;
    BuildingConfig capital(EBuildingType::Capital, &run, context);
    EXPECT_EQ(capital.currentHp, c.capitalHp);
    EXPECT_EQ(capital.maxHp, c.capitalHp);
  }
  // Barriers count Upgrade_Barrier and their own base; the global factor multiplies the total.
  run.dicShopItemBought[Item::Upgrade_Barrier] = 4;
  // Capital_Upgrade still stands at 10 from the loop, so a Barrier that read the wrong counter
  // would not come out at 500 * 5 * 1.5 = 3750.
  context.globalHpUpgrade = 1.5f;
  EXPECT_EQ(BuildingConfig(EBuildingType::Barrier, &run, context).maxHp, 500 * 5 * 1.5f);
  EXPECT_EQ(BuildingConfig(EBuildingType::Capital, nullptr, context).maxHp, 1000 * 1.5f);  // no run: n = 0
}

// Each purchase heals 0.3 of the maximum, the context's RecoverHpShare, here 30 points. From 90
// that would be 120, so the cap holds it at 100; from 50 it gives 80. The purchase is counted and
// announced even when the cap swallows part of the heal.
TEST_F(IngameDataTest, RecoverHpHealsThirtyPercentUpToTheMaximum) {
  run.playerMaxHp = 100;
  run.playerCurrentHp = 90;
  run.OnBuyItem(Item::Recover_Hp, true, context);
  EXPECT_EQ(run.playerCurrentHp, 100);
  run.playerCurrentHp = 50;
  run.OnBuyItem(Item::Recover_Hp, true, context);
  EXPECT_FLOAT_EQ(run.playerCurrentHp, 80);
  EXPECT_EQ(run.Bought(Item::Recover_Hp), 2);
  EXPECT_EQ(context.hpChanged, 2);
  EXPECT_EQ(context.shopRebuilt, 2);
}

// With false, the context hears of neither call, yet Gun_Tower is owned at level 1 afterwards.
// With true, Random_Tower only starts the roll, so the owned map still has one entry when
// OnBuyItem returns.
TEST_F(IngameDataTest, StartingPurchasesNeitherRebuildTheShopNorRollTowers) {
  run.OnBuyItem(Item::Random_Tower, false, context);
  run.OnBuyItem(Item::Gun_Upgrade, false, context);
  EXPECT_EQ(context.shopRebuilt, 0);
  EXPECT_EQ(context.towerRolls, 0);
  EXPECT_EQ(run.GetTowerLevel(ETowerType::Gun_Tower), 1);
  EXPECT_TRUE(run.dicOwnedTower.contains(ETowerType::Gun_Tower));

  run.OnBuyItem(Item::Random_Tower, true, context);  // in the shop the roll panel awards it
  EXPECT_EQ(context.towerRolls, 1);
  EXPECT_EQ(run.dicOwnedTower.size(), 1u);
  EXPECT_EQ(context.shopRebuilt, 1);
}

// GetRandomTower looks at the purchase count: at 1 it gives Gun_Tower, and at 2 it draws by
// weight.
TEST_F(IngameDataTest, FirstRandomTowerIsGunThenUnownedWeighTwiceATypeOwnedTwice) {
  run.dicShopItemBought[Item::Random_Tower] = 1;
  EXPECT_EQ(run.GetRandomTower(context), ETowerType::Gun_Tower);

  run.dicShopItemBought[Item::Random_Tower] = 2;
  // Adding a type that is already owned raises its level instead of making a second entry, and the
  // level lowers its weight in later draws.
  run.AddTower(ETowerType::Bomb_Tower);
  run.AddTower(ETowerType::Bomb_Tower);
  EXPECT_EQ(run.GetTowerLevel(ETowerType::Bomb_Tower), 2);
  // Seven types at 100 and Bomb at 50: Bomb is drawn 1 time in 15, every other type 2 in 15.
  std::map<ETowerType, int> drawn;
  constexpr int kDraws = 60000;
  for (int i = 0; i < kDraws; ++i) ++drawn[run.GetRandomTower(context)];
  EXPECT_FALSE(drawn.contains(ETowerType::None));
  // Bomb is expected about 4000 times in 60000 and may be off by 300; each other type is expected
  // 8000 times and may be off by 480. Both limits are more than four standard deviations wide, so
  // ordinary scatter does not fail the test.
  EXPECT_NEAR(drawn[ETowerType::Bomb_Tower] / double(kDraws), 1.0 / 15, 0.005);
  for (ETowerType t : {ETowerType::Gun_Tower, ETowerType::Heavy_Tower, ETowerType::Lazer_Tower})
    EXPECT_NEAR(drawn[t] / double(kDraws), 2.0 / 15, 0.008) << engine::EnumName(t);
}

// With nothing owned the eight types weigh 100 each, 800 in total. The draw lands on 800 itself,
// which a strict "less than" comparison would place past the last type's share, so the method must
// still end on the last type and not on None.
TEST_F(IngameDataTest, ARandomTowerDrawOnTheTotalIsStillATower) {
  run.dicShopItemBought[Item::Random_Tower] = 2;
  context.rng = testing::TopOfRangeRandom();
  EXPECT_EQ(run.GetRandomTower(context), ETowerType::Lazer_Tower);  // the last type
}

// Hit points are set to 10 first so that a heal can be told from a maximum that merely grew. One
// Upgrade_Barrier gives two bases, 500 * 2 = 1000, to both barriers and must leave the Capital at
// 10; Capital_Upgrade then lifts the Capital to 1000 * 2 = 2000.
TEST_F(IngameDataTest, BuildingUpgradesHealToTheNewMaximum) {
  run.capitalConfig = BuildingConfig(EBuildingType::Capital, &run, context);
  run.OnBuyItem(Item::Unlock_Barrier, true, context);
  run.OnBuyItem(Item::Unlock_Barrier, true, context);
  ASSERT_EQ(run.barrierConfigs.size(), 2u);
  for (BuildingConfig& b : run.barrierConfigs) b.currentHp = 10;
  run.capitalConfig->currentHp = 10;

  run.OnBuyItem(Item::Upgrade_Barrier, true, context);
  for (const BuildingConfig& b : run.barrierConfigs) {
    EXPECT_EQ(b.maxHp, 1000);
    EXPECT_EQ(b.currentHp, 1000);
  }
  EXPECT_EQ(run.capitalConfig->currentHp, 10);
  run.OnBuyItem(Item::Capital_Upgrade, true, context);
  EXPECT_EQ(run.capitalConfig->currentHp, 2000);
  EXPECT_EQ(run.capitalConfig->maxHp, 2000);
}

// Buying with no Capital only raises the count and must not create one. The constructor later
// reads that count from the run: one upgrade makes two bases, 2000.
TEST_F(IngameDataTest, CapitalUpgradesBeforeTheCapitalExistsCountWhenItIsMade) {
  run.OnBuyItem(Item::Capital_Upgrade, false, context);
  EXPECT_FALSE(run.capitalConfig.has_value());
  run.capitalConfig = BuildingConfig(EBuildingType::Capital, &run, context);
  EXPECT_EQ(run.capitalConfig->currentHp, 2000);
}

TEST_F(IngameDataTest, MoveSpeedWaitsForTheNextDayWhilePowerAndHpApplyAtOnce) {
  run.playerMaxHp = run.playerCurrentHp = 100;
  run.playerCurrentHp = 40;
  // A factor other than 1 shows where it goes: hpMulti is handed over as 1.1 without it, while
  // playerMaxHp takes both, 100 * 1.1 * 1.2 = 132. Current hp then jumps from 40 to that maximum.
  context.globalHpUpgrade = 1.2f;
  run.OnBuyItem(Item::Move_Speed_Upgrade, true, context);
  EXPECT_FALSE(context.moveSpeedMulti.has_value());

  run.OnBuyItem(Item::Power_Upgrade, true, context);
  EXPECT_FLOAT_EQ(context.damageMulti.value_or(0), 1.1f);
  run.OnBuyItem(Item::Hp_Upgrade, true, context);
  EXPECT_FLOAT_EQ(context.hpMulti.value_or(0), 1.1f);
  EXPECT_FLOAT_EQ(run.playerMaxHp, 100 * 1.1f * 1.2f);
  EXPECT_EQ(run.playerCurrentHp, run.playerMaxHp);

  // One purchase and two pickups make three steps, and they compound: 1.05 cubed is about 1.158,
  // where adding would give 1.15. GetMultiple is the call that hands the speed over.
  run.dicFieldItem[EItemInGame::MoveSpeedBoost] = 2;  // pickups count like purchases
  run.GetMultiple(context);
  EXPECT_FLOAT_EQ(context.moveSpeedMulti.value_or(0), 1.05f * 1.05f * 1.05f);
}

// Slots are numbered 1 to 6 in the record. Ownership only decides whether SetTower logs, whereas a
// slot out of range is not stored, so the map keeps its six keys.
TEST_F(IngameDataTest, TowerSlots) {
  engine::LogCapture log;
  run.AddTower(ETowerType::Gun_Tower);
  run.SetTower(ETowerType::Gun_Tower, 1);
  EXPECT_EQ(log.Lines().size(), 0u);
  run.SetTower(ETowerType::Bomb_Tower, 3);  // not owned: placed all the same
  EXPECT_EQ(log.Count("Not Owned Bomb_Tower yet"), 1);
  EXPECT_EQ(run.dicUsedTower.at(3), ETowerType::Bomb_Tower);
  EXPECT_EQ(run.UsedTowerNumb(), 2);
  run.UnSetTower(1);
  EXPECT_EQ(run.UsedTowerNumb(), 1);
  run.SetTower(ETowerType::Gun_Tower, 7);  // outside the six slots
  EXPECT_FALSE(run.dicUsedTower.contains(7));

  // A slot is open when its number is at most the count of Unlock_Tower_Slot purchases, so two
  // purchases open slots 1 and 2. The effect counts slots from 0, hence index 1 for slot 2.
  EXPECT_FALSE(run.SlotUnlocked(1));
  run.OnBuyItem(Item::Unlock_Tower_Slot, true, context);
  run.OnBuyItem(Item::Unlock_Tower_Slot, true, context);
  EXPECT_EQ(context.slotEffect, 1);  // the second slot purchase plays on slot index 1
  EXPECT_TRUE(run.SlotUnlocked(2));
  EXPECT_FALSE(run.SlotUnlocked(3));
}

// ---- JSON form

BuildingConfig Building(EBuildingType type, float currentHp, float maxHp) {
  // Fields are set one by one because the constructor that takes a run works out its own hit
  // points, and these tests need exact numbers.
  BuildingConfig b;
  b.buildingType = type;
  b.currentHp = currentHp;
  b.maxHp = maxHp;
  return b;
}

// Fills the record well beyond its fresh state for the write and read test. The order matters: the
// upgrade comes before the Capital is made, so its maximum is 2000, and the damage is set
// afterwards, because construction fills current hp to the maximum.
IngameData PlayedRun(FakeRunContext& context) {
  IngameData run;
  run.playerMaxHp = 121.5f;
  // Neither 0.1f nor the 1.0f / 3 below is a round value in binary, so the text must carry enough
  // digits to bring back the same float.
  run.playerCurrentHp = 0.1f;
  run.currentWave = 12;
  run.currentCoin = 345;
  run.currentKill = 678;
  run.adsReviveCount = 1;
  run.currentDogTag = 2.7f;
  run.showUI = true;
  run.OnBuyItem(Item::Capital_Upgrade, true, context);
  run.capitalConfig = BuildingConfig(EBuildingType::Capital, &run, context);
  run.capitalConfig->currentHp = 333.25f;
  run.OnBuyItem(Item::Unlock_Barrier, true, context);
  run.OnBuyItem(Item::Unlock_Barrier, true, context);
  // Index 1 exists only because of the two unlocks above.
  run.barrierConfigs[1].currentHp = 1.0f / 3;
  run.AddTower(ETowerType::Lazer_Tower);
  run.AddTower(ETowerType::Lazer_Tower);
  run.AddTower(ETowerType::Ice_Tower);
  run.SetTower(ETowerType::Lazer_Tower, 6);
  run.dicFieldItem[EItemInGame::HpBoost] = 4;
  return run;
}

TEST_F(IngameDataTest, WhatTheGameWritesReadsBackEqual) {
  // The fresh record covers the empty owned map and the absent Capital, the played one the filled
  // members. The comparison is exact, floats included.
  for (const IngameData& original : {IngameData{}, PlayedRun(context)}) {
    engine::Result<IngameData> back = ReadIngameData(WriteIngameData(original), "run");
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(back.value(), original);
  }
}

TEST_F(IngameDataTest, ReadsTheStoredForm) {
  // Towers appear in two ways: dicOwnedTower is keyed by name and holds the level, while
  // dicUsedTower is keyed by slot and holds the type's number, 1 for Gun_Tower and 4 for
  // Flame_Tower. Renaming or renumbering a type therefore changes what existing saves mean.
  // Unknown members such as someLaterField are skipped.
  constexpr const char* kSaved = R"({
    "playerMaxHp": 150.5, "playerCurrentHp": 75, "currentWave": 10, "currentCoin": 250,
    "currentKill": 42, "adsReviveCount": 0, "currentDogTag": 3.5, "showUI": true,
    "dicOwnedTower": {"Gun_Tower": 2, "Flame_Tower": 1},
    "dicUsedTower": {"1": 1, "2": 0, "3": 4, "4": 0, "5": 0, "6": 0},
    "dicShopItemBought": {"Recover_Hp": 1, "Capital_Upgrade": 3, "Random_Tower": 2, "Unlock_Tower_Slot": 3},
    "dicFieldItem": {"Coin": 120, "DmgBoost": 2},
    "capitalConfig": {"buildingType": 0, "currentHp": 3500, "maxHp": 4000},
    "barrierConfigs": [{"buildingType": 1, "currentHp": 250, "maxHp": 500}],
    "UsedTowerNumb": 5,
    "someLaterField": {"ignored": true}
  })";
  engine::Result<IngameData> read = ReadIngameData(kSaved, "run");
  ASSERT_TRUE(read.ok()) << read.error();
  const IngameData& run = read.value();
  EXPECT_EQ(run.playerMaxHp, 150.5f);
  EXPECT_EQ(run.playerCurrentHp, 75);
  EXPECT_EQ(run.currentWave, 10);
  EXPECT_EQ(run.currentCoin, 250);
  EXPECT_EQ(run.currentKill, 42);
  EXPECT_EQ(run.currentDogTag, 3.5f);
  EXPECT_TRUE(run.showUI);
  EXPECT_EQ(run.dicOwnedTower, (std::map<ETowerType, int>{{ETowerType::Gun_Tower, 2}, {ETowerType::Flame_Tower, 1}}));
  EXPECT_EQ(run.dicUsedTower.at(1), ETowerType::Gun_Tower);
  EXPECT_EQ(run.dicUsedTower.at(3), ETowerType::Flame_Tower);
  EXPECT_EQ(run.UsedTowerNumb(), 2);  // recomputed; the stored 5 changes nothing
  EXPECT_EQ(run.Bought(Item::Capital_Upgrade), 3);
  EXPECT_EQ(run.Bought(Item::Hp_Upgrade), 0);  // absent members keep 0
  // Four items are stored, yet the map has an entry for every item, since stored entries are laid
  // over a fresh record.
  EXPECT_EQ(run.dicShopItemBought.size(), engine::EnumCount<EShopEndWaveItemType>());
  EXPECT_EQ(run.Collected(EItemInGame::Coin), 120);
  EXPECT_EQ(run.Collected(EItemInGame::HpBoost), 0);
  ASSERT_TRUE(run.capitalConfig.has_value());
  EXPECT_EQ(*run.capitalConfig, Building(EBuildingType::Capital, 3500, 4000));
  ASSERT_EQ(run.barrierConfigs.size(), 1u);
  EXPECT_EQ(run.barrierConfigs[0], Building(EBuildingType::Barrier, 250, 500));
}

TEST_F(IngameDataTest, AbsentKeysKeepTheFreshRecord) {
  engine::Result<IngameData> empty = ReadIngameData("{}", "run");
  ASSERT_TRUE(empty.ok()) << empty.error();
  EXPECT_EQ(empty.value(), IngameData{});

  // A partly stored map is merged, not replaced: slot 2 gets type 3, Rocket_Tower, and the other
  // five slots stay None.
  engine::Result<IngameData> partial = ReadIngameData(R"({"currentCoin": 9, "dicUsedTower": {"2": 3}})", "run");
  ASSERT_TRUE(partial.ok()) << partial.error();
  IngameData expected;
  expected.currentCoin = 9;
  expected.dicUsedTower[2] = ETowerType::Rocket_Tower;
  EXPECT_EQ(partial.value(), expected);
}

// Eleven shared cases aim at currentCoin and six more at other members. A value of the wrong type
// makes the whole read fail, unlike a number out of range, which is clamped. The error must name
// the source passed in as well as the place or kind of the fault.
TEST_F(IngameDataTest, RefusesHostileAndOutOfRangeText) {
  std::vector<testing::HostileCase> cases = testing::HostileRecordCases("currentCoin");
  cases.push_back({"tower by name", R"({"dicUsedTower": {"1": "Gun_Tower"}})", "/dicUsedTower/1: expected an integer"});
  cases.push_back({"tower level as text", R"({"dicOwnedTower": {"Gun_Tower": "2"}})", "/dicOwnedTower/Gun_Tower"});
  cases.push_back({"hp as text", R"({"capitalConfig": {"currentHp": "full"}})", "/capitalConfig/currentHp"});
  // A building is refused when its type number contradicts the member that holds it.
  cases.push_back({"Capital typed Barrier", R"({"capitalConfig": {"buildingType": 1}})", "/capitalConfig"});
  cases.push_back({"barrier typed Capital", R"({"barrierConfigs": [{"buildingType": 0}]})", "/barrierConfigs"});
  cases.push_back({"bool as int", R"({"showUI": 1})", "/showUI: expected a boolean"});
  for (const testing::HostileCase& c : cases) {
    SCOPED_TRACE(c.label);
    engine::Result<IngameData> read = ReadIngameData(c.text, "run.json");
    // ASSERT, because error() below has a meaning only for a failed read.
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().find("run.json"), std::string::npos) << read.error();
    EXPECT_NE(read.error().find(c.expected), std::string::npos) << read.error();
  }
}

// An entry the game cannot use is left out with one warning naming it; the rest of the run is kept.
TEST_F(IngameDataTest, DropsTowerEntriesTheGameLacksAndKeepsTheRest) {
  struct Case {
    std::string label;
    std::string member;
    std::string warning;  // after "run: "
  };
  // A key must match a slot number as text, so "01" is dropped although it would parse to 1. Each
  // dicUsedTower case also carries a good entry for slot 2, to show that the drop is per entry and
  // does not empty the map.
  const std::vector<Case> cases{
      {"slot 0", R"("dicUsedTower": {"0": 1, "2": 3})", "/dicUsedTower/0: not a tower slot 1 ... 6; dropped"},
      {"slot 7", R"("dicUsedTower": {"2": 3, "7": 1})", "/dicUsedTower/7: not a tower slot 1 ... 6; dropped"},
      {"slot 01", R"("dicUsedTower": {"01": 1, "2": 3})", "/dicUsedTower/01: not a tower slot 1 ... 6; dropped"},
      {"slot -1", R"("dicUsedTower": {"-1": 1, "2": 3})", "/dicUsedTower/-1: not a tower slot 1 ... 6; dropped"},
      {"tower type 9", R"("dicUsedTower": {"1": 9, "2": 3})", "/dicUsedTower/1: 9 is not a tower type; dropped"},
      {"negative tower type", R"("dicUsedTower": {"1": -2, "2": 3})",
       "/dicUsedTower/1: -2 is not a tower type; dropped"},
      {"owned tower the game lacks", R"("dicOwnedTower": {"Tesla_Tower": 4, "Gun_Tower": 2})",
       "/dicOwnedTower/Tesla_Tower: not a tower type; dropped"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Declared inside the loop so that each case counts only its own log lines.
    engine::LogCapture log;
    engine::Result<IngameData> read = ReadIngameData(
        R"({"currentKill": 42, "dicShopItemBought": {"Unlock_Tower_Slot": 2}, )" + c.member + "}", "run");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read->currentKill, 42);
    EXPECT_EQ(read->Bought(Item::Unlock_Tower_Slot), 2);
    ASSERT_EQ(log.Lines().size(), 1u) << ::testing::PrintToString(log.Lines());
    EXPECT_NE(log.Lines()[0].find("run: " + c.warning), std::string::npos) << log.Lines()[0];
    ASSERT_EQ(read->dicUsedTower.size(), 6u) << "every slot, and only slots 1 ... 6";
    // The member text picks the map to check. In the slot cases only slot 2 is filled, so
    // UsedTowerNumb is 1; in the other case Tesla_Tower is gone and Gun_Tower keeps level 2.
    if (c.member.find("dicUsedTower") != std::string::npos) {
      EXPECT_EQ(read->dicUsedTower.at(2), ETowerType::Rocket_Tower) << "the good entry is kept";
      EXPECT_EQ(read->UsedTowerNumb(), 1);
    } else {
      EXPECT_EQ(read->dicOwnedTower, (std::map<ETowerType, int>{{ETowerType::Gun_Tower, 2}}));
    }
  }
}

// The Capital at 900 of 1000 and the first barrier at 400 of 400 must stay silent, so the single
// log line belongs to the second barrier, cut from 5000 to 400. The index in its path counts from
// 0.
TEST_F(IngameDataTest, ClampsBuildingHitPointsAboveTheirMaximumAndKeepsTheRest) {
  engine::LogCapture log;
  engine::Result<IngameData> read = ReadIngameData(R"({"currentKill": 42,
    "capitalConfig": {"buildingType": 0, "currentHp": 900, "maxHp": 1000},
    "barrierConfigs": [{"buildingType": 1, "currentHp": 400, "maxHp": 400},
                       {"buildingType": 1, "currentHp": 5000, "maxHp": 400}]})",
                                                   "run");
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(read->currentKill, 42);
  EXPECT_EQ(read->capitalConfig->currentHp, 900.0f);
  ASSERT_EQ(read->barrierConfigs.size(), 2u);
  EXPECT_EQ(read->barrierConfigs[0].currentHp, 400.0f) << "at its maximum is fine";
  EXPECT_EQ(read->barrierConfigs[1].currentHp, 400.0f);
  ASSERT_EQ(log.Lines().size(), 1u) << ::testing::PrintToString(log.Lines());
  EXPECT_NE(log.Lines()[0].find("run: /barrierConfigs/1/currentHp: 5000 is above maxHp 400; clamped to it"),
            std::string::npos)
      << log.Lines()[0];

  // The clamp needs a stored maxHp, so here 900 passes through unchanged.
  engine::Result<IngameData> noMaximum =
      ReadIngameData(R"({"capitalConfig": {"buildingType": 0, "currentHp": 900}})", "run");
  ASSERT_TRUE(noMaximum.ok()) << noMaximum.error();
  EXPECT_EQ(noMaximum->capitalConfig->currentHp, 900.0f) << "nothing to hold it against: the day's start does";
}

TEST_F(IngameDataTest, ClampsNumbersOutOfRangeAndKeepsTheRest) {
  // The field function reads the member under test back as a double, which holds every int and
  // every float exactly, so the comparison can be exact. Lambdas without captures convert to this
  // plain function pointer.
  struct Case {
    std::string label;
    std::string member;
    double (*field)(const IngameData&);
    double expected;
  };
  const auto coins = [](const IngameData& d) { return double(d.currentCoin); };
  std::vector<Case> cases;
  for (const testing::ClampCase& c : testing::OutOfRangeCountCases())
    cases.push_back({"coins " + c.label, "\"currentCoin\": " + c.value, coins, double(c.expected)});
  // Dog tags are held in a float and end at 2e9, a little below the largest int, 2147483647.
  cases.push_back(
      {"dog tags 3e9", R"("currentDogTag": 3e9)", [](const IngameData& d) { return double(d.currentDogTag); }, 2e9});
  cases.push_back(
      {"negative dog tags", R"("currentDogTag": -5)", [](const IngameData& d) { return double(d.currentDogTag); }, 0});
  // The wave stops one short of the largest int, so adding 1 to the clamped value still does not
  // overflow.
  cases.push_back({"last day", R"("currentWave": 2147483647)",
                   [](const IngameData& d) { return double(d.currentWave); }, 2147483646});
  // A listed tower has level 1 at least: storing it with 0 gives 1 rather than removing it.
  cases.push_back({"tower level 0", R"("dicOwnedTower": {"Gun_Tower": 0})",
                   [](const IngameData& d) { return double(d.GetTowerLevel(ETowerType::Gun_Tower)); }, 1});
  cases.push_back({"negative purchases", R"("dicShopItemBought": {"Hp_Upgrade": -2})",
                   [](const IngameData& d) { return double(d.Bought(Item::Hp_Upgrade)); }, 0});
  // 1e39 fits a double but not a float, whose largest finite value is about 3.4e38.
  cases.push_back({"hp beyond float", R"("playerMaxHp": 1e39)",
                   [](const IngameData& d) { return double(d.playerMaxHp); }, std::numeric_limits<float>::max()});
  // The -99 appears only if the Capital is missing, which fails the comparison instead of reading
  // an empty optional.
  cases.push_back({"negative Capital hp", R"("capitalConfig": {"buildingType": 0, "currentHp": -1, "maxHp": 10})",
                   [](const IngameData& d) { return double(d.capitalConfig ? d.capitalConfig->currentHp : -99.0f); },
                   0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    engine::LogCapture log;
    engine::Result<IngameData> read = ReadIngameData(R"({"currentKill": 42, "showUI": true, )" + c.member + "}", "run");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(c.field(read.value()), c.expected);
    EXPECT_EQ(read->currentKill, 42);
    EXPECT_TRUE(read->showUI);
    testing::ExpectOneClampLine(log, "run");
  }
}

}  // namespace
}  // namespace gorvo
