/*
 * Drives BuildingManager through days and game ends and checks what reaches the towers, barriers,
 * traps, Capital and run record. The fixture lays out the field and holds the run record; a test
 * edits that record first and then calls StartDay, which builds the field from it. Towers are
 * watched through RecordingSlots, which logs calls as text, and the slot screen's choices through
 * HeldRun, which supplies the record they are written to. Both are added to the scene only by the
 * tests that need them.
 */
#include "defences/BuildingManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DefenceScene.h"
#include "core/common/PrefabRegistry.h"
#include "core/common/RunInProgress.h"
#include "defences/TowerSlots.h"
#include "engine/base/Log.h"

namespace gorvo::testing {
namespace {

using Item = EShopEndWaveItemType;

// Slots that only write down what the building manager asks of them.
class RecordingSlots : public StaticInstance<RecordingSlots, TowerSlots> {
 public:
  std::vector<std::string> calls;

  // Slots count from 0 to 5 here, while the run record numbers them from 1 to 6.
  int SlotCount() const override { return 6; }
  void ClearTower() override { calls.push_back("clear"); }
  void SpawnTower(int slot, ETowerType type, int level) override {
    calls.push_back(fmt::format("{} {} {}", slot, engine::EnumName(type), level));
  }
};

// The run in progress, as the tower slot screen's choices reach it.
class HeldRun : public StaticInstance<HeldRun, RunInProgress> {
 public:
  // The type is written with its namespace because the method IngameData() below takes the plain
  // name inside this class.
  gorvo::IngameData record;

  gorvo::IngameData* IngameData() override { return &record; }
  int CurrentWave() const override { return 1; }
  int AdsRevieCount() const override { return 0; }
  void AddRevie() override {}
  float RunDamageMulti() const override { return 1.0f; }
};

class BuildingManagerTest : public DefenceTest {};

TEST_F(BuildingManagerTest, TheDayRebuildsTheTowersTheRunRecordPlacesAndTheEndTakesThemAway) {
  auto* slots = scene.CreateObject("TowerSlots")->AddComponent<RecordingSlots>();
  // Adding the same tower twice makes it level 2. The laser is placed before it is added, which
  // makes no difference, as the record is read only when the day starts.
  run.AddTower(ETowerType::Gun_Tower);
  run.AddTower(ETowerType::Gun_Tower);
  run.SetTower(ETowerType::Gun_Tower, 1);
  run.SetTower(ETowerType::Bomb_Tower, 3);  // placed without being owned: level 1
  run.SetTower(ETowerType::Lazer_Tower, 6);
  run.AddTower(ETowerType::Lazer_Tower);
  StartDay();
  // Record slots 1, 3 and 6 arrive as 0, 2 and 5, and the empty ones cause no call. The clear
  // comes first, so that towers already standing are gone before new ones are spawned.
  EXPECT_EQ(slots->calls, (std::vector<std::string>{"clear", "0 Gun_Tower 2", "2 Bomb_Tower 1", "5 Lazer_Tower 1"}));
  slots->calls.clear();
  buildings->EndWave();
  EXPECT_EQ(slots->calls, std::vector<std::string>{"clear"});
  slots->calls.clear();
  buildings->EndGame();
  EXPECT_EQ(slots->calls, std::vector<std::string>{"clear"});
}

TEST_F(BuildingManagerTest, TheSlotScreensChoicesGoToTheRunRecord) {
  engine::LogCapture log;
  // No run has been added to the scene yet, so the choice is only logged.
  buildings->SetTower(ETowerType::Ice_Tower, 2);
  EXPECT_TRUE(log.Contains("SetTower: no run in progress"));
  auto* held = scene.CreateObject("Run")->AddComponent<HeldRun>();
  buildings->SetTower(ETowerType::Ice_Tower, 2);
  EXPECT_EQ(held->record.dicUsedTower.at(2), ETowerType::Ice_Tower);
  buildings->UnSetTower(2);
  // Emptying a slot keeps its key with the value None; at() would throw if the key were erased.
  EXPECT_EQ(held->record.dicUsedTower.at(2), ETowerType::None);
  buildings->SetTower(ETowerType::Ice_Tower, 7);
  EXPECT_TRUE(log.Contains("Invalid Tower Slot 7"));
  // Still the six slots: the refused slot 7 has added no key.
  EXPECT_EQ(held->record.dicUsedTower.size(), 6u);
}

TEST_F(BuildingManagerTest, TheLineIsTheLastStandingBarrierElseJustAboveTheCapital) {
  StartDay();
  EXPECT_EQ(buildings->HighestBarrierY(), kCapitalAt.y + 1.0f) << "none bought";
  Buy(Item::Unlock_Barrier, 3);
  StartDay();
  EXPECT_EQ(buildings->HighestBarrierY(), 1.0f) << "the last of the list";
  barriers[2]->TakeDamage(1e6f, {3, 1});
  // The order of the list decides, not the height: the barrier at 0.5 is still standing, yet the
  // line drops to 0.0, the height of the second one.
  EXPECT_EQ(buildings->HighestBarrierY(), 0.0f) << "the one before it";
  barriers[1]->TakeDamage(1e6f, {0, 0});
  barriers[0]->TakeDamage(1e6f, {-3, 0.5f});
  EXPECT_EQ(buildings->HighestBarrierY(), kCapitalAt.y + 1.0f) << "bought, but all fallen";
  EXPECT_EQ(buildings->CapitalY(), kCapitalAt.y);
}

TEST_F(BuildingManagerTest, TheEndOfTheGameTakesTheCapitalsBarTheEndOfADayDoesNot) {
  StartDay();
  BuildingHPBar* bar = capital->hpBar.Get();
  buildings->EndWave();
  EXPECT_TRUE(capital->OnHpChange.Contains(bar)) << "the bar still follows the Capital";
  EXPECT_TRUE(capital->IsAlive()) << "the Capital is never put away";
  capital->TakeDamage(10.0f, kCapitalAt);
  EXPECT_TRUE(bar->shown());

  StartDay();
  capital->TakeDamage(10.0f, kCapitalAt);
  buildings->EndGame();
  EXPECT_FALSE(capital->OnHpChange.Contains(bar));
  EXPECT_FALSE(bar->shown());
  EXPECT_EQ(capital->CurrentHP(), 0.0f) << "the run's record is let go";
  capital->TakeDamage(10.0f, kCapitalAt);
  EXPECT_FALSE(bar->shown());
  // Only the two hits of 10 before EndGame are in the record; the third one, dealt afterwards,
  // must not reach it.
  EXPECT_EQ(run.capitalConfig->currentHp, capital->MaxHP() - 20.0f) << "the ended run is left alone";
}

TEST_F(BuildingManagerTest, ARunRecordAtOddsWithTheFieldBuildsWhatItCanAndSaysSo) {
  // Each case starts from a fresh record, which edit puts at odds with the field; the other
  // members are what must stand after StartDay and the warning it must log.
  struct Case {
    const char* label;
    void (*edit)(IngameData&, FakeRunContext&);
    int barriersStanding;
    int trapsActive;
    const char* warning;
  };
  const Case cases[] = {
      {"more barriers bought than the field holds",
       [](IngameData& r, FakeRunContext& c) {
         for (int i = 0; i < 5; ++i) r.OnBuyItem(Item::Unlock_Barrier, false, c);
       },
       3, 0, "5 barriers bought, but the field has 3"},
      {"fewer barrier records than purchases",
       [](IngameData& r, FakeRunContext& c) {
         r.OnBuyItem(Item::Unlock_Barrier, false, c);
         // The purchase count is raised to 3 while only one barrier record exists, so one barrier
         // can be built.
         r.dicShopItemBought[Item::Unlock_Barrier] = 3;
       },
       1, 0, "3 barriers bought, but the run record holds 1; the others are not built"},
      {"more traps bought than the field holds",
       [](IngameData& r, FakeRunContext&) { r.dicShopItemBought[Item::Unlock_Trap] = 9; }, 0, 3,
       "9 traps bought, but the field has 3"},
      {"no Capital record", [](IngameData& r, FakeRunContext&) { r.capitalConfig.reset(); }, 0, 0,
       "the run record has no Capital; it stands at full hit points"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The reset also drops the Capital's record, so it is made again before the case edits it.
    run = IngameData{};
    run.capitalConfig = BuildingConfig(EBuildingType::Capital, &run, context);
    c.edit(run, context);
    // Opened anew for each case, so that a warning logged by an earlier one cannot satisfy this
    // one.
    engine::LogCapture log;
    StartDay();
    EXPECT_TRUE(log.Contains(c.warning)) << ::testing::PrintToString(log.Lines());
    int standing = 0;
    for (const Barrier* b : barriers) standing += b->IsAlive() ? 1 : 0;
    int active = 0;
    for (const Trap* t : traps) active += t->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(standing, c.barriersStanding);
    EXPECT_EQ(active, c.trapsActive);
    EXPECT_TRUE(capital->IsAlive());
    // Holds for the case without a Capital record too: by now StartDay must have put one in,
    // matching the hit points the Capital stands with.
    ASSERT_TRUE(run.capitalConfig.has_value());
    EXPECT_EQ(capital->CurrentHP(), run.capitalConfig->currentHp);
    buildings->EndWave();
  }
}

TEST(DefenceArtTest, EverySpriteAndEffectTheDefencesUseIsAuthored) {
  for (std::string_view sprite : defence_art::kAll) {
    // Looks for the files on disk, so a sprite name with no .svg of that stem fails here and not
    // first on the battlefield.
    const std::filesystem::path file =
        std::filesystem::path(GORVO_SOURCE_DIR "/assets/sprites") / (std::string(sprite) + ".svg");
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
  }
}

TEST_F(BuildingManagerTest, TheTrapsHitEffectIsATemplateOfThePickups) {
  EXPECT_NE(PrefabRegistry::Find(defence_art::kTrapHitFx), nullptr);
  EXPECT_TRUE(traps[0]->fxHit);
}

}  // namespace
}  // namespace gorvo::testing
