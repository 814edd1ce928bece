/*
 * Checks the pickup template table from two sides: the authored asset files must load and agree
 * with each other, and small JSON snippets with one bad entry must be refused with a message that
 * names the place. Snippets go through Read, which parses them with the same table options for
 * each case. Agreement with the sprite catalogue is a separate step, CheckCatalogueTemplates, run
 * on a table that has already been read.
 */
#include "data/PickupTemplateData.h"

#include <gtest/gtest.h>

#include <string>

#include "data/DataSprite.h"
#include "engine/data/JsonReader.h"
#include "engine/data/TableLoader.h"

namespace gorvo::testing {
namespace {

// Takes only the inside of the "templates" object and wraps it into a whole document held in
// memory. The path passed along is just the name used in messages, which is why expected errors
// begin with data/pickups.json.
engine::Result<PickupTemplateTable> Read(const std::string& templates) {
  return engine::ReadJsonDocument<PickupTemplateTable>("{\"templates\": {" + templates + "}}", "data/pickups.json",
                                                       engine::TableReadOptions());
}

TEST(PickupTemplateData, TheAuthoredTableHasEveryTemplateTheCatalogueNames) {
  engine::Result<PickupTemplateTable> table = LoadPickupTemplateTable(GORVO_SOURCE_DIR "/assets");
  ASSERT_TRUE(table) << table.error();
  engine::Result<DataSprite> catalogue =
      engine::LoadJsonTable<DataSprite>(GORVO_SOURCE_DIR "/assets", "data/sprites.json");
  ASSERT_TRUE(catalogue) << catalogue.error();
  const engine::Result<void> fits = CheckCatalogueTemplates(table.value(), catalogue.value());
  EXPECT_TRUE(fits) << fits.error();
}

TEST(PickupTemplateData, ACatalogueKeyMissingOrOfTheWrongClassIsNamedWithBothFiles) {
  // One template is named by two catalogue keys. The text key fits its TextDamage class, while the
  // coin key needs an IngameObject, so the error has to name the coin key and leave the text key
  // out.
  engine::Result<PickupTemplateTable> table = Read(R"("Text": {"class": "TextDamage"})");
  ASSERT_TRUE(table) << table.error();
  DataSprite catalogue;
  catalogue.textDamagePrefabs = "Text";
  catalogue.coinItemPrfabs = "Text";
  const engine::Result<void> fits = CheckCatalogueTemplates(table.value(), catalogue);
  ASSERT_FALSE(fits);
  EXPECT_NE(fits.error().find("data/pickups.json: /templates: expected 'Text' of class IngameObject "
                              "(data/sprites.json: /coinItemPrfabs names it)"),
            std::string::npos)
      << fits.error();
  EXPECT_EQ(fits.error().find("/textDamagePrefabs"), std::string::npos) << "the text fits";
}

// One refused entry: json is what Read wraps, and message is the text expected right after the
// file name. It is looked up as a part of the error, so it may stop early, as the first case does
// after "IngameObject,".
struct BadEntry {
  const char* json;
  const char* message;
};

TEST(PickupTemplateData, BadEntriesAreRefusedWithTheirPath) {
  // Several entries sit just outside a limit: a range written (0, 100] leaves 0 out, and a burst
  // of 9 is more than a capacity of 4. The sortingOrder of 9200000000000000000 fits a signed
  // 64-bit integer but not a 32-bit one, so it must be refused by its range and not cut down to
  // some smaller number.
  const BadEntry cases[] = {
      {R"("Fx": {"class": "Sparkle"})", "/templates/Fx/class: expected one of IngameObject,"},
      {R"("Fx": {"class": "AnimationEffect", "sprite": {}, "spriteSet": ["a"]})",
       "/templates/Fx/playTime: expected seconds > 0 for the spriteSet"},
      {R"("Fx": {"class": "AnimationEffect", "spriteSet": ["a"], "playTime": 1})",
       "/templates/Fx: expected a sprite to show the spriteSet on"},
      {R"("Fx": {"class": "AnimationEffect", "sprite": {"sortingLayer": "Sky"}})",
       "/templates/Fx/sprite/sortingLayer: expected a sorting layer of the project"},
      {R"("Box": {"class": "ChestInGame", "icon": {}, "fxChestExplose": "Boom"})",
       "/templates: expected the effect 'Boom' that Box's fxChestExplose names"},
      {R"("Fx": {"class": "AnimationEffect", "particles": {"capacity": 4, "burst": 9, "lifetime": [1, 2],
          "speed": [1, 2], "size": [0.1, 0.2]}})",
       "/templates/Fx/particles/burst: expected at most capacity particles"},
      {R"("Fx": {"class": "AnimationEffect", "particles": {"capacity": 4, "duration": 0, "lifetime": [1, 2],
          "speed": [1, 2], "size": [0.1, 0.2]}})",
       "/templates/Fx/particles/duration: expected a number in (0, 600]"},
      {R"("Coin": {"class": "IngameObject", "icon": {"size": [9.2e18, 1]}})",
       "/templates/Coin/icon/size/0: expected a number in (0, 100]"},
      {R"("Coin": {"class": "IngameObject", "icon": {"sortingOrder": 9200000000000000000}})",
       "/templates/Coin/icon/sortingOrder: expected an integer in [-32767, 32767]"},
      {R"("Coin": {"class": "IngameObject", "icon": {}, "radius": 0})",
       "/templates/Coin/radius: expected a number in (0, 100]"},
      {R"("Fx": {"class": "AnimationEffect", "autoDespawn": true, "timeDespawn": 0})",
       "/templates/Fx/timeDespawn: expected a number in (0, 600]"},
      {R"("Trail": {"class": "PhotonTrail", "time": 0})", "/templates/Trail/time: expected a number in (0, 600]"},
  };
  for (const BadEntry& c : cases) {
    // Adds the JSON to a failure's output, since all cases share the same expectations.
    SCOPED_TRACE(c.json);
    engine::Result<PickupTemplateTable> table = Read(c.json);
    ASSERT_FALSE(table);
    EXPECT_NE(table.error().find(std::string("data/pickups.json: ") + c.message), std::string::npos) << table.error();
  }
}

}  // namespace
}  // namespace gorvo::testing
