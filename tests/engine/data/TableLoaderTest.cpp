/*
 * Loads JSON files from a scratch directory into typed tables and a Localization, and checks both
 * the values and the exact wording of refusals. The ReadJson overloads and the EnumInfo
 * specialisation describe the sample table: LoadJsonTable turns object keys into enumerators and
 * fills each entry through the overloads. Errors start with the file's relative path, followed by
 * the place in the document when one is known. Each test owns its scratch directory, so files
 * written by one are not seen by another.
 */
#include "engine/data/TableLoader.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/data/LocalizationLoader.h"
#include "engine/storage/ScratchDirectory.h"

using namespace gorvo::engine;
using gorvo::engine::testing::ScratchDirectory;

namespace {

enum class EEnemy { Walker = 0, Bomber = 1 };

struct EnemyStats {
  float Hp = 0;
  float speed = 1;
};

struct EnemyData {
  EnemyStats enemyStats;
  int coins = 0;
};

void ReadJson(JsonReader& r, EnemyStats& s) {
  // Hp has to be in the file, as its initial 0 would not satisfy Above(0). A missing speed is
  // accepted and keeps the 1 set in EnemyStats.
  r.Required("Hp", s.Hp, Above(0));
  r.Field("speed", s.speed, AtLeast(0));
}

void ReadJson(JsonReader& r, EnemyData& e) {
  r.Required("enemyStats", e.enemyStats);
  r.Field("coins", e.coins, AtLeast(0));
}

using EnemyTable = std::map<EEnemy, EnemyData>;

}  // namespace

// This has to stand at namespace scope and before the first LoadJsonTable<EnemyTable> call, since
// a specialisation must be declared before a use that would instantiate the template. The order of
// members is also the order in which the "expected a key among" message lists them.
template <>
struct gorvo::engine::EnumInfo<EEnemy> {
  static constexpr std::array<EnumMember<EEnemy>, 2> members{{{EEnemy::Walker, "Walker"}, {EEnemy::Bomber, "Bomber"}}};
};

TEST(TableLoader, LoadsATypedTable) {
  ScratchDirectory assets;
  assets.Write("data/enemies.json", R"({"Walker":{"enemyStats":{"Hp":10}},
                                        "Bomber":{"enemyStats":{"Hp":25,"speed":0.5},"coins":3}})");
  Result<EnemyTable> table = LoadJsonTable<EnemyTable>(assets.path(), "data/enemies.json");
  ASSERT_TRUE(table.ok()) << table.error();
  EXPECT_EQ(table->at(EEnemy::Walker).enemyStats.Hp, 10.0f);
  EXPECT_EQ(table->at(EEnemy::Walker).enemyStats.speed, 1.0f);
  EXPECT_EQ(table->at(EEnemy::Bomber).enemyStats.speed, 0.5f);
  EXPECT_EQ(table->at(EEnemy::Bomber).coins, 3);
}

TEST(TableLoader, RefusalsNameTheFileAndThePath) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string error;
  };
  // The syntax case is 10 characters long, so the input ends where column 11 would be. In the
  // duplicate case both entries also lack enemyStats, yet the repeated key is what gets reported.
  for (const Case& c : {
           Case{"wrong field", R"({"Bomber":{"enemyStats":{"Hp":-3}}})",
                "data/enemies.json: /Bomber/enemyStats/Hp: expected a number > 0"},
           Case{"wrong type", R"({"Bomber":{"enemyStats":{"Hp":true}}})",
                "data/enemies.json: /Bomber/enemyStats/Hp: expected a number > 0"},
           Case{"unknown kind", R"({"Bomber":{"enemyStats":{"Hp":1}},"Tank":{}})",
                "data/enemies.json: /Tank: expected a key among Walker, Bomber"},
           Case{"syntax", R"({"Bomber":})", "data/enemies.json: parse error at line 1, column 11"},
           Case{"duplicate", R"({"Bomber":{},"Bomber":{}})", "data/enemies.json: duplicate key \"Bomber\""},
       }) {
    SCOPED_TRACE(c.name);
    ScratchDirectory assets;
    assets.Write("data/enemies.json", c.bytes);
    Result<EnemyTable> table = LoadJsonTable<EnemyTable>(assets.path(), "data/enemies.json");
    ASSERT_FALSE(table.ok());
    // Only the start is compared, so the parser may add detail after the expected text.
    EXPECT_EQ(table.error().substr(0, c.error.size()), c.error) << table.error();
  }

  ScratchDirectory assets;
  Result<EnemyTable> missing = LoadJsonTable<EnemyTable>(assets.path(), "data/enemies.json");
  ASSERT_FALSE(missing.ok());
  EXPECT_TRUE(missing.error().starts_with("data/enemies.json: ")) << missing.error();

  assets.Write("data/big.json", "[" + std::string(200, ' ') + "]");
  JsonReadOptions small = TableReadOptions();
  // Just the size limit changes; the document is 200 spaces and two brackets, hence the 202 in the
  // message.
  small.limits.maxBytes = 100;
  EXPECT_EQ(LoadJsonTable<std::vector<int>>(assets.path(), "data/big.json", small).error(),
            "data/big.json: larger than 100 bytes (202 bytes)");
}

TEST(TableLoader, WarnsAboutMisspeltFields) {
  ScratchDirectory assets;
  assets.Write("data/enemies.json", R"({"Walker":{"enemyStats":{"Hp":1,"sped":2}}})");
  // The capture has to exist before the load to see its warning. A misspelt optional field does
  // not fail the load.
  LogCapture log;
  EXPECT_TRUE(LoadJsonTable<EnemyTable>(assets.path(), "data/enemies.json").ok());
  EXPECT_TRUE(log.Contains("data/enemies.json: /Walker/enemyStats/sped: unknown key")) << log.Lines().size();
}

TEST(LocalizationLoader, SetsTheLanguageOnlyFromAGoodFile) {
  ScratchDirectory assets;
  assets.Write("loc/en.json", R"({"PLAY":"Play","DAY":"Day {0}"})");
  // PLAY is valid and differs from the English text, so a loader that stored strings before
  // finding the bad MENU would be caught by the Get("PLAY") check below.
  assets.Write("loc/xx.json", R"({"PLAY":"Jouer","MENU":{"nested":"no"}})");
  Localization loc;
  ASSERT_TRUE(LoadLocalization(loc, assets.path(), "en").ok());
  EXPECT_EQ(loc.language(), "en");
  EXPECT_EQ(loc.Get("DAY"), "Day {0}");

  Result<void> bad = LoadLocalization(loc, assets.path(), "xx");
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.error(), "loc/xx.json: /MENU: expected a string");
  EXPECT_FALSE(LoadLocalization(loc, assets.path(), "fr").ok());
  // Joined into a path this would reach the existing loc/en.json, so the refusal has to come from
  // the name itself, not from a missing file.
  EXPECT_FALSE(LoadLocalization(loc, assets.path(), "../loc/en").ok());
  EXPECT_EQ(loc.language(), "en");
  EXPECT_EQ(loc.Get("PLAY"), "Play");
  EXPECT_EQ(loc.size(), 2u);
}
