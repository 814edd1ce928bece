/*
 * Checks the battlefield layout loader from both sides. The first test loads the authored scene
 * and compares it with the shop's tables, so that what can be bought has a place on the map. The
 * second edits one value of the same scene file at a time, loads it from a scratch directory and
 * expects one exact refusal.
 */
#include "presentation/BattlefieldLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "data/DataManager.h"
#include "engine/storage/Json.h"
#include "engine/storage/ScratchDirectory.h"

namespace gorvo {
namespace {

using engine::Json;
using engine::testing::ScratchDirectory;

// Adjacent literals are joined at compile time, so GORVO_SOURCE_DIR has to be defined as a quoted
// string.
const std::filesystem::path kAssets = GORVO_SOURCE_DIR "/assets";

TEST(BattlefieldLayout, TheAuthoredSceneLoadsAndHasRoomForEverythingTheShopSells) {
  engine::Result<BattlefieldLayout> layout = LoadBattlefieldLayout(kAssets);
  // ASSERT and not EXPECT, because the next line takes the value, which exists only if the load
  // succeeded.
  ASSERT_TRUE(layout) << layout.error();
  const BattlefieldLayout& l = layout.value();
  EXPECT_GT(l.mapBox.size.y, l.mapBox.size.x) << "portrait";
  // Compares the lower edge of the spawn box, so the whole box lies above the player's start.
  EXPECT_GT(l.spawnBox.Min().y, l.playerStart.y) << "enemies come from the top";
  EXPECT_LT(l.capital.y, l.playerStart.y) << "the Capital stands near the bottom";

  engine::Result<DataTables> tables = DataManager::LoadTables(kAssets);
  ASSERT_TRUE(tables) << tables.error();
  const auto& shop = tables->dataShopEndWave.dicConfig;
  // The number of prices listed for an item is taken as how often it can be bought, so lengthening
  // a price list can require more places in the scene.
  const auto limit = [&](EShopEndWaveItemType item) { return shop.at(item).itemCost.size(); };
  EXPECT_GE(l.lstBarrier.size(), limit(EShopEndWaveItemType::Unlock_Barrier));
  EXPECT_GE(l.lstTrap.size(), limit(EShopEndWaveItemType::Unlock_Trap));
  EXPECT_GE(l.lstTowerSlot.size(), limit(EShopEndWaveItemType::Unlock_Tower_Slot));
}

TEST(BattlefieldLayout, RefusalsNameTheFileAndThePath) {
  // The expected text leaves out the file name, which is added at the comparison.
  struct Case {
    const char* name;
    std::function<void(Json&)> edit;
    const char* expected;
  };
  // Each edit breaks one rule and keeps the others. The spawn box centred at y 11.5 reaches from
  // 10.5 to 12.5, past the map's top at 12.
  const Case cases[] = {
      {"flat map", [](Json& j) { j["mapBox"]["size"][0] = 0; }, "/mapBox/size/0: expected a number in (0, 100]"},
      {"spawn box of negative height", [](Json& j) { j["spawnBox"]["size"][1] = -2; },
       "/spawnBox/size/1: expected a number in (0, 100]"},
      {"spawn box over the top", [](Json& j) { j["spawnBox"]["center"][1] = 11.5; },
       "/spawnBox: expected a box inside mapBox (x -6..6, y -12..12), found x -5.5..5.5, y 10.5..12.5"},
      {"tower slot off the map",
       [](Json& j) {
         // Entries count from 0, and x 6.5 is just past the right border at 6.
         j["lstTowerSlot"][5] = {6.5, 0};
       },
       "/lstTowerSlot: expected points inside mapBox (x -6..6, y -12..12); entry 5 at (6.5, 0) is outside"},
      {"barrier behind the Capital",
       [](Json& j) {
         // y -11 is still on the map, which ends at -12, so only the rule about the Capital's
         // front is broken.
         j["lstBarrier"][1] = {-3, -11};
       },
       "/lstBarrier: expected points in front of the Capital (y > -9.5); entry 1 is at y = -11"},
      {"capital missing", [](Json& j) { j.erase("capital"); }, "/capital: expected an array of 2 elements (missing)"},
      {"three coordinates",
       [](Json& j) {
         j["playerStart"] = {0, 1, 2};
       },
       "/playerStart: expected an array of 2 elements"},
      {"soft zone over the view", [](Json& j) { j["camera"]["ui"]["softZone"] = 1.5; },
       "/camera/ui/softZone: expected a number in [0, 1]"},
      {"camera a world away", [](Json& j) { j["camera"]["game"]["camSize"] = 9.2e18; },
       "/camera/game/camSize: expected a number in (0, 100]"},
      {"map off the world", [](Json& j) { j["mapBox"]["center"][1] = -9.2e18; },
       "/mapBox/center/1: expected a number in [-100, 100]"},
      {"zoom of a day", [](Json& j) { j["camera"]["zoomTime"] = 86400; },
       "/camera/zoomTime: expected a number in [0, 600]"},
  };
  const Json original = Json::parse(ScratchDirectory::Read(kAssets / "data/scene.json"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A copy for each case, so that edits do not pile up.
    Json doc = original;
    c.edit(doc);
    // Holds nothing but scene.json, so the layout loader must not come to need another file.
    ScratchDirectory assets;
    assets.Write("data/scene.json", doc.dump(2));
    engine::Result<BattlefieldLayout> loaded = LoadBattlefieldLayout(assets.path());
    ASSERT_FALSE(loaded);
    // The entire error is compared, so a second refusal would fail the case.
    EXPECT_EQ(loaded.error(), std::string("data/scene.json: ") + c.expected);
  }
}

}  // namespace
}  // namespace gorvo
