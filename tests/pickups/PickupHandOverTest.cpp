/*
 * Runs pickups through the full game flow, from spawn to the run's totals, to show that the game
 * manager counts them once.
 */
#include <gtest/gtest.h>

#include "combat/SpawnHelpers.h"
#include "core/GameFlowFixture.h"
#include "pickups/IngameObject.h"
#include "pickups/PickupSpawns.h"
#include "pickups/PickupTemplates.h"

namespace gorvo::testing {
namespace {

// The whole game flow with the real pickup templates in place of the flow's stand-ins.
class PickupHandOverTest : public GameFlowTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, as data is used right after it; the game starts only once the
    // templates are loaded.
    GameFlowTest::SetUp();
    const engine::Result<void> templates = LoadPickupTemplates(GORVO_SOURCE_DIR "/assets", data->dataSprite);
    ASSERT_TRUE(templates) << templates.error();
    game->StartGame();
  }
};

TEST_F(PickupHandOverTest, TheGameManagerReceivesEachPickupOnce) {
  const int coinsBefore = game->WaveCoin();
  // A reference, so it shows the later total, while weaponsBefore is a copy taken now.
  const auto& fieldItems = run->IngameData()->dicFieldItem;
  const int weaponsBefore = fieldItems.at(EItemInGame::Weapon);
  Helper::SpawnCoin({3, 2, 0}, 5);
  Helper::SpawnCoin({-2, -3, 0}, 2);
  Helper::SpawnFieldWeapon({4, -1, 0});
  pooler->EndWave();
  Seconds(3);
  EXPECT_TRUE(pooler->lstCoin.empty());
  EXPECT_TRUE(pooler->listItemInGames.empty());
  // Coins add their value, not their number: 5 + 2 = 7.
  EXPECT_EQ(game->WaveCoin(), coinsBefore + 7);
  EXPECT_EQ(fieldItems.at(EItemInGame::Weapon), weaponsBefore + 1);
}

}  // namespace
}  // namespace gorvo::testing
