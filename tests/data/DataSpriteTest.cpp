/*
 * Checks how in-game pickups get their icon and draw order, and how the sprite table is read from
 * JSON, including a colour and a missing field.
 */
#include "data/DataSprite.h"

#include <gtest/gtest.h>

#include "engine/data/TableLoader.h"
#include "engine/storage/Json.h"

namespace gorvo {
namespace {

using Item = EShopEndWaveItemType;

// Coins have an icon of their own, while boosts, healing and weapons borrow the icon of the
// matching shop item, and a chest gets an empty name. Coins draw at coinSO, RecoverHp and
// MoveSpeedBoost at 0, and the other kinds here at bossChestSO.
TEST(DataSprite, PickupKindsTakeTheirIconAndDrawOrder) {
  DataSprite table;
  table.iconSmallCoin = "coin";
  table.coinSO = 4;
  table.bossChestSO = 8;
  const std::pair<Item, const char*> icons[] = {{Item::Gun_Upgrade, "gun"},
                                                {Item::Recover_Hp, "heal"},
                                                {Item::Power_Upgrade, "power"},
                                                {Item::Move_Speed_Upgrade, "speed"},
                                                {Item::Hp_Upgrade, "hp"}};
  for (const auto& [item, icon] : icons) table.dicShopItemIcon[item] = icon;
  struct Case {
    EItemInGame type;
    const char* icon;
    int order;
  };
  const Case cases[] = {{EItemInGame::Coin, "coin", 4},      {EItemInGame::Weapon, "gun", 8},
                        {EItemInGame::RecoverHp, "heal", 0}, {EItemInGame::DmgBoost, "power", 8},
                        {EItemInGame::ChestInGame, "", 8},   {EItemInGame::MoveSpeedBoost, "speed", 0},
                        {EItemInGame::HpBoost, "hp", 8}};
  for (const Case& c : cases) {
    EXPECT_EQ(table.GetSpriteItemInGame(c.type), c.icon) << engine::EnumName(c.type);
    EXPECT_EQ(table.GetSortingOder(c.type), c.order) << engine::EnumName(c.type);
  }
  EXPECT_EQ(DataSprite{}.dicShopItemIcon.size(), engine::EnumValues<Item>().size()) << "every item has an entry";
}

// Starts from the real asset and edits it in memory, so the required fields are present and the
// file stays unchanged.
TEST(DataSprite, ColoursReadChannelByChannelAndAbsentStyleKeepsItsDefaults) {
  engine::Result<std::string> text = engine::ReadTextFile(GORVO_SOURCE_DIR "/assets/data/sprites.json", 1 << 20);
  ASSERT_TRUE(text.ok()) << text.error();
  engine::Json doc = engine::Json::parse(text.value());
  // Four different values expose swapped channels, and each is exact in binary, so the floats can
  // be compared with ==.
  doc["healTextColor"] = {0.25, 0.5, 0.75, 1};
  doc.erase("critTextSize");
  engine::Result<DataSprite> read = engine::ReadJsonDocument<DataSprite>(doc.dump(), "sprites.json");
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(read->healTextColor, (engine::Color{0.25f, 0.5f, 0.75f, 1.0f}));
  EXPECT_EQ(read->critTextSize, DataSprite{}.critTextSize);
  // An untouched field must still match the document, which shows that the edits did not disturb
  // the rest.
  EXPECT_EQ(read->coinItemPrfabs, doc["coinItemPrfabs"].get<std::string>());
}

}  // namespace
}  // namespace gorvo
