/*
 * Checks how towers come to stand on the row of slots and how they leave it. The first two tests
 * spawn directly through the row, with a valid and then with impossible requests. The last goes
 * through the building manager, which reads the recorded towers of a run at the start of a day,
 * places them, and clears them at the end, so that the next day begins from the record again.
 */
#include "defences/TowerSlotRow.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/records/FakeRunContext.h"
#include "core/records/IngameData.h"
#include "defences/BuildingManager.h"
#include "defences/TowerScene.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "util/Helper.h"

namespace gorvo {
namespace {

using engine::Vec2;
using testing::LevelRow;
using testing::RecordingEnemy;
using testing::TowerKind;
using T = ETowerType;

// Three slots along the bottom; a gun tower whose second level fires faster, and an ice tower.
class TowerSlotDays : public testing::TowerScene {
 protected:
  void Adjust(DataTower& table) override {
    table.dicTower[T::Gun_Tower] = TowerKind("GunTower", {LevelRow(6, 2, 500), LevelRow(6, 3, 500)});
    TowerDataConfig ice = LevelRow(5, 1, 500);
    ice.effectHit = 30;
    table.dicTower[T::Ice_Tower] = TowerKind("IceTower", {ice}, "IceTowerBullet");
  }
  std::vector<Vec2> SlotPoints() const override { return {{-3.0f, -8.0f}, {0.0f, -9.0f}, {3.0f, -8.0f}}; }

  // One entry per slot in slot order, with null for an empty slot, so an index here is the slot's
  // index.
  std::vector<Tower*> Standing() const {
    std::vector<Tower*> out;
    for (int i = 0; i < slots->SlotCount(); ++i) out.push_back(Slot(i)->CurrentTower());
    return out;
  }
};

TEST_F(TowerSlotDays, ATowerStandsOnItsSlotWithItsLevelsNumbers) {
  Tower* gun = Place(T::Gun_Tower, 2, 1);
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(gun->transform().parent(), &Slot(1)->transform());
  EXPECT_EQ(gun->transform().localPosition(), engine::Vec3{});
  // Damage here comes to twice the base times the level: 6 x 2 x 2 = 24. In the same way the ice
  // tower's base of 5 gives 10 at level 1 and 20 at level 2.
  EXPECT_FLOAT_EQ(gun->damge, 24.0f);
  EXPECT_FLOAT_EQ(gun->config.attackSpeed, 3.0f) << "the second level's row";
  EXPECT_EQ(gun->towerType, T::Gun_Tower);
  EXPECT_EQ(gun->baseSprite->sortingOrder(), Helper::GetSorting(Slot(1)->transform().position()));
  EXPECT_EQ(gun->headSprite->sortingOrder(), gun->baseSprite->sortingOrder() + 1) << "the head in front";
  EXPECT_NEAR(gun->gunTransform->transform().rotationZ(), 90.0f, 1e-4f) << "at rest it looks up the field";
}

TEST_F(TowerSlotDays, NoneAMissingSlotOrAKindWithoutTemplateLeaveTheSlotsEmpty) {
  engine::LogCapture log;
  slots->SpawnTower(0, T::None, 1);
  slots->SpawnTower(3, T::Gun_Tower, 1);
  slots->SpawnTower(-1, T::Gun_Tower, 1);
  // The table of this fixture has rows for the gun and ice towers only, so the slot exists but no
  // template was registered for this type.
  slots->SpawnTower(2, T::Lazer_Tower, 1);
  for (Tower* t : Standing()) EXPECT_EQ(t, nullptr);
  EXPECT_TRUE(log.Contains("slot index 3 is not one of the 3 slots"));
  EXPECT_TRUE(log.Contains("Tower Lazer_Tower: no row in the tower table; slot 3 stays empty"));
}

TEST_F(TowerSlotDays, EveryDayTheRecordedTowersStandAfreshAndAtItsEndTheyAreGone) {
  auto* buildings = scene.CreateObject("BuildingManager")->AddComponent<BuildingManager>();
  testing::FakeRunContext context;
  IngameData run;
  run.AddTower(T::Gun_Tower);
  run.AddTower(T::Gun_Tower);
  run.AddTower(T::Ice_Tower);
  // Recorded positions count from 1 while the slots count from 0: position 1 is slot 0 and
  // position 3 is slot 2, which leaves slot 1 empty.
  run.SetTower(T::Gun_Tower, 1);
  run.SetTower(T::Ice_Tower, 3);
  RecordingEnemy* walker = AddEnemy("walker", {0.0f, -5.0f});

  buildings->StartWave(run, context);
  std::vector<Tower*> day1 = Standing();
  ASSERT_NE(day1[0], nullptr);
  EXPECT_EQ(day1[1], nullptr);
  ASSERT_NE(day1[2], nullptr);
  EXPECT_FLOAT_EQ(day1[0]->damge, 24.0f) << "owned twice: level 2";
  EXPECT_FLOAT_EQ(day1[2]->damge, 10.0f);
  // Kept as a reference because it turns null when the tower is destroyed; the plain pointers in
  // day1 must not be used after EndWave.
  const engine::Ref<Tower> gun1 = day1[0];
  Run(1.0f);
  EXPECT_GT(walker->hitsTaken(), 0);

  buildings->EndWave();
  for (Tower* t : Standing()) EXPECT_EQ(t, nullptr);
  const int hits = walker->hitsTaken();
  // A gun shell flies at most 7.5 units at speed 10, 0.75 s, so this run outlasts the shells still
  // in the air and the count taken after it is final.
  Run(1.5f);
  EXPECT_EQ(gun1.Get(), nullptr) << "destroyed";
  EXPECT_LE(walker->hitsTaken(), hits + 3) << "only the bullets already flying land";
  const int landed = walker->hitsTaken();
  Run(1.0f);
  EXPECT_EQ(walker->hitsTaken(), landed) << "nothing fires any more";

  // A second ice tower raises the level without a new SetTower, since the recorded position still
  // holds.
  run.AddTower(T::Ice_Tower);
  buildings->StartWave(run, context);
  std::vector<Tower*> day2 = Standing();
  ASSERT_NE(day2[0], nullptr);
  ASSERT_NE(day2[2], nullptr);
  EXPECT_FLOAT_EQ(day2[2]->damge, 20.0f) << "the level bought between the days counts";
}

}  // namespace
}  // namespace gorvo
