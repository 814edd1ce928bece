/*
 * Checks that the data loader accepts the authored tables, refuses a slip with the file and the
 * JSON path it sits at, and publishes tables only when all of them are good. LoadTables returns
 * either the tables or one message with a line per refusal; Load puts the tables into a
 * DataManager component of a scene. The single slips are rows of RefusalCase that run through one
 * parameterized test, each on its own copy of the assets, so edits never add up. The last test
 * takes the authored content as it is and checks its balance.
 */
#include "data/DataManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/common/Constant.h"
#include "data/AssetsCopy.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Json.h"
#include "engine/storage/ScratchDirectory.h"

namespace gorvo {
namespace {

using engine::Json;
using Item = EShopEndWaveItemType;

// The authored folder itself, which the tests only read. Whatever edits or removes a file goes
// through a DataCopy.
const std::filesystem::path kAssets = testing::AssetsCopy::Authored();

// The tables and the art they name.
class DataCopy : public testing::AssetsCopy {
 public:
  // The sounds are left out because LoadTables does not need them here. Each DataCopy copies its
  // folders from disk again, so a short list keeps the many refusal cases quick.
  DataCopy() : AssetsCopy({"data", "sprites"}) {}
};

using testing::Lines;

TEST(DataManager, RealAssetsLoadCleanly) {
  // Has to exist before the load, so that it catches what the loader logs.
  engine::LogCapture log;
  engine::Result<DataTables> tables = DataManager::LoadTables(kAssets);
  EXPECT_TRUE(tables.ok()) << tables.error();
  // A key the loader does not know is logged and does not fail the load, so ok() alone would miss
  // a misspelt optional field. The streamed text is evaluated only when the check fails, and then
  // the log has at least one line for front().
  EXPECT_FALSE(log.Contains("unknown key")) << log.Lines().front();
}

// Three files are broken in different ways, and one run must report all three, so an author can
// mend them together.
TEST(DataManager, EveryBrokenFileIsReportedAndAMissingOneNamed) {
  DataCopy data;
  data.Remove("data/spawns.json");
  data.Edit("towers.json", [](Json& j) { j["startBarrierHp"] = -1; });
  data.Edit("sprites.json", [](Json& j) { j["fadeTime"] = 0; });
  engine::Result<DataTables> tables = DataManager::LoadTables(data.path());
  ASSERT_FALSE(tables.ok());
  // Comparing the whole list also shows that nothing further is reported: the missing spawns.json
  // does not cause complaints about the tables that refer to it. The lines follow an order of the
  // loader's own, not the order of the edits above.
  EXPECT_EQ(Lines(tables.error()), (std::vector<std::string>{
                                       "data/sprites.json: /fadeTime: expected a number in (0, 600]",
                                       "data/spawns.json: missing file",
                                       "data/towers.json: /startBarrierHp: expected a number in (0, 1000000]",
                                   }));
}

TEST(DataManager, SpriteNamesAreLookedUpInTheArtTheLoaderIsGiven) {
  // The transparent std::less<> lets contains() take the loader's string_view without building a
  // std::string for it.
  const std::set<std::string, std::less<>> refused = {"coin", "icon_hp_upgrade", "electric_shock_2"};
  // The art folder is complete here, so the names can be refused only by the function passed in,
  // which takes the place of the search for files.
  engine::Result<DataTables> tables =
      DataManager::LoadTables(kAssets, [&](std::string_view name) { return !refused.contains(name); });
  ASSERT_FALSE(tables.ok());
  const std::string expected = "expected a sprite of the art catalogue (a file in sprites/), not ";
  // The three names sit in a plain field, in a map keyed by shop item and in a list, so the paths
  // end in a field name, an item name and an index counted from 0.
  EXPECT_EQ(Lines(tables.error()),
            (std::vector<std::string>{
                "data/sprites.json: /iconSmallCoin: " + expected + "\"coin\"",
                "data/sprites.json: /dicShopItemIcon/Hp_Upgrade: " + expected + "\"icon_hp_upgrade\"",
                "data/sprites.json: /ElectricShockSprite/2: " + expected + "\"electric_shock_2\"",
            }));

  // By default the art is the assets folder's sprite files.
  DataCopy data;
  // Without a function the loader looks at the files, and taking away one file gives the same line
  // as refusing its name did above.
  data.Remove("sprites/coin.svg");
  tables = DataManager::LoadTables(data.path());
  ASSERT_FALSE(tables.ok());
  EXPECT_EQ(tables.error(), "data/sprites.json: /iconSmallCoin: " + expected + "\"coin\"");
  data.Remove("sprites");
  tables = DataManager::LoadTables(data.path());
  ASSERT_FALSE(tables.ok());
  // rfind with position 0 can match only at the start, so this asks whether the message begins
  // with the text. With the whole folder gone, the message starts with the folder instead of a
  // sprite.
  EXPECT_EQ(tables.error().rfind("sprites: missing folder", 0), 0u) << tables.error();
}

TEST(DataManager, LoadPublishesTheTablesAndTheWeaponRankCount) {
  engine::Scene scene;
  // Adding the component is enough to make it the Instance(). Its tables stay empty until Load is
  // called.
  auto* data = scene.CreateObject("data")->AddComponent<DataManager>();
  ASSERT_EQ(DataManager::Instance(), data);
  EXPECT_TRUE(data->dataWave.dicWaveConfig.empty());
  ASSERT_TRUE(data->Load(kAssets).ok());
  // Load also sets the game-wide rank limit from the weapon table, so the two must agree after
  // every successful load.
  EXPECT_EQ(Constant::MAX_WEAPON_RANK(), data->dataWeapon.Count());
  EXPECT_GT(Constant::MAX_WEAPON_RANK(), 0);

  // Tables that read well are not kept when a later one fails: nothing is half-loaded.
  DataCopy bad;
  // Ten days fewer would show in the day count below if this table were taken over. The days
  // removed have to be the last ones, since a gap in the numbering is refused by itself.
  bad.Edit("waves.json", [](Json& j) {
    for (int day = 21; day <= 30; ++day) j["dicWaveConfig"].erase(std::to_string(day));
  });
  // The new key is the old count plus one, which continues the numbering without a gap and would
  // raise the weapon count by one.
  bad.Edit("weapons.json", [](Json& j) {
    Json extra = j["dicWeapon"]["1"];
    extra["ID"] = "railgun";
    j["dicWeapon"][std::to_string(j["dicWeapon"].size() + 1)] = extra;
  });
  // This item takes a single base price, so two prices are refused. It is the fault the expected
  // message below begins with.
  bad.Edit("shop.json", [](Json& j) { j["dicConfig"]["Power_Upgrade"]["itemCost"] = {1, 2}; });
  // Taken before the failing load, so that the checks after it compare with the state that must
  // survive.
  const size_t days = data->dataWave.dicWaveConfig.size();
  const int ranks = data->dataWeapon.Count();
  engine::Result<void> loaded = data->Load(bad.path());
  ASSERT_FALSE(loaded.ok());
  EXPECT_EQ(loaded.error().rfind("data/shop.json: /dicConfig/Power_Upgrade/itemCost", 0), 0u) << loaded.error();
  EXPECT_EQ(data->dataWave.dicWaveConfig.size(), days);
  EXPECT_EQ(data->dataWeapon.Count(), ranks);
  // The rank limit lives outside the component, so it is checked apart from the tables: a failed
  // load must not move it either.
  EXPECT_EQ(Constant::MAX_WEAPON_RANK(), ranks);

  scene.DestroyImmediate(data->gameObject());
  // Destroying the component sets the limit back to 0, so a later test in the same process does
  // not begin with the ranks of this one.
  EXPECT_EQ(Constant::MAX_WEAPON_RANK(), 0);
}

// One slip in one table and the refusal it must cause.
struct RefusalCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores and must
  // be unique within its suite.
  const char* name;
  const char* file;
  // Changes the parsed table in place; the table is then written back to the copy before the
  // loader reads it.
  std::function<void(Json&)> edit;
  std::string error;  // the start of one line of the message
};

// GoogleTest finds this through the parameter's namespace and prints the case by name. Without it
// a failure would show the raw bytes of the struct.
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

// Holds nothing itself; it is the name that ties the suites below to the one test body.
class DataManagerRefuses : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(DataManagerRefuses, NamingTheFileAndThePath) {
  const RefusalCase& c = GetParam();
  DataCopy data;
  data.Edit(c.file, c.edit);
  engine::Result<DataTables> tables = DataManager::LoadTables(data.path());
  ASSERT_FALSE(tables.ok());
  // Looks for one line that starts with the expected text instead of comparing the whole message.
  // One slip may cause more than one refusal, and some expected texts stop early, before a list of
  // names or a number that depends on the authored content.
  EXPECT_TRUE(testing::HasLineStarting(tables.error(), c.error)) << tables.error();
}

// These helpers return references into the document, so assigning to the result edits it. Days are
// found by their number written as text, while DaySets takes a list index that starts at 0.
Json& Day(Json& j, int day) { return j["dicWaveConfig"][std::to_string(day)]; }
Json& ShopItem(Json& j, const char* item) { return j["dicConfig"][item]; }
Json& DaySets(Json& j, int index) { return j["lstWaveSpawnSet"][index]["lstSpawnSet"]; }

// A slip that makes a number absurd: 9.2e18 where 92 was meant.
constexpr double kAbsurd = 9.2e18;
// The parts that many refusals share; a case appends the offending name in quotes. A boss has a
// text of its own, because being a known kind is not enough for it.
const std::string kKindOfTheRoster = "expected an enemy kind of data/enemies.json, not ";
const std::string kBossOfTheRoster = "expected a boss of data/enemies.json (a kind with \"boss\": true), not ";
const std::string kArt = "expected a sprite of the art catalogue (a file in sprites/), not ";

// A round bracket in a range excludes its bound and a square one includes it: hpMul 0 fails (0,
// 1000] and waveTime 1 fails (1, 600], but coinWin may be 0. Other cases break rules between
// entries. A day's wave must equal its key, and days run from 1 without a gap. Check points must
// start on strictly later days: moving check point 2 to day 11 puts it level with check point 1,
// which starts there. Seven tower slots pass the general range up to 1000 and fail the item's own
// limit of 6.
INSTANTIATE_TEST_SUITE_P(
    Days, DataManagerRefuses,
    ::testing::Values(
        RefusalCase{"hp_mul", "waves.json", [](Json& j) { Day(j, 3)["hpMul"] = 0; },
                    "data/waves.json: /dicWaveConfig/3/hpMul: expected a number in (0, 1000]"},
        RefusalCase{"hp_mul_absurd", "waves.json", [](Json& j) { Day(j, 3)["hpMul"] = kAbsurd; },
                    "data/waves.json: /dicWaveConfig/3/hpMul: expected a number in (0, 1000]"},
        RefusalCase{"dmg_mul", "waves.json", [](Json& j) { Day(j, 1)["dmgMul"] = -1.5; },
                    "data/waves.json: /dicWaveConfig/1/dmgMul: expected a number in (0, 1000]"},
        RefusalCase{"wave_time", "waves.json", [](Json& j) { Day(j, 2)["waveTime"] = 1; },
                    "data/waves.json: /dicWaveConfig/2/waveTime: expected an integer in (1, 600]"},
        RefusalCase{"wave_time_hours", "waves.json", [](Json& j) { Day(j, 2)["waveTime"] = 7200; },
                    "data/waves.json: /dicWaveConfig/2/waveTime: expected an integer in (1, 600]"},
        RefusalCase{"coin_win", "waves.json", [](Json& j) { Day(j, 5)["coinWin"] = -10; },
                    "data/waves.json: /dicWaveConfig/5/coinWin: expected an integer in [0, 1000000]"},
        RefusalCase{"coin_win_absurd", "waves.json", [](Json& j) { Day(j, 5)["coinWin"] = 2000000000; },
                    "data/waves.json: /dicWaveConfig/5/coinWin: expected an integer in [0, 1000000]"},
        RefusalCase{"dog_tags", "waves.json", [](Json& j) { Day(j, 5)["dogTagDrop"] = -1; },
                    "data/waves.json: /dicWaveConfig/5/dogTagDrop: expected an integer in [0, 1000]"},
        RefusalCase{"packs", "waves.json", [](Json& j) { Day(j, 2)["maxEnemyPack"] = 0; },
                    "data/waves.json: /dicWaveConfig/2/maxEnemyPack: expected an integer in [1, 1000]"},
        RefusalCase{"packs_float", "waves.json", [](Json& j) { Day(j, 2)["maxEnemyPack"] = 12.5; },
                    "data/waves.json: /dicWaveConfig/2/maxEnemyPack: expected an integer in [1, 1000]"},
        RefusalCase{"day_gap", "waves.json", [](Json& j) { j["dicWaveConfig"].erase("2"); },
                    "data/waves.json: /dicWaveConfig: expected days numbered 1 to"},
        RefusalCase{"no_day_one", "waves.json",
                    [](Json& j) {
                      // Leaves day 2 as the only entry. The loader expects as many days as there
                      // are entries, here 1 to 1, and so reports day 1 as missing. The new value
                      // is built from a copy of day 2 before the old table is dropped.
                      j["dicWaveConfig"] = {{"2", Day(j, 2)}};
                    },
                    "data/waves.json: /dicWaveConfig: expected days numbered 1 to 1 without a gap (1 is missing)"},
        RefusalCase{"no_days", "waves.json", [](Json& j) { j["dicWaveConfig"] = Json::object(); },
                    "data/waves.json: /dicWaveConfig: expected at least one entry"},
        RefusalCase{"wave_number", "waves.json", [](Json& j) { Day(j, 4)["wave"] = 5; },
                    "data/waves.json: /dicWaveConfig/4: expected wave 4 as its key says (found 5)"},
        RefusalCase{"growth", "waves.json", [](Json& j) { j["coinPow"] = 0; },
                    "data/waves.json: /coinPow: expected a number in [1, 10]"},
        RefusalCase{"shrinking_days", "waves.json", [](Json& j) { j["hpPow"] = 0.9; },
                    "data/waves.json: /hpPow: expected a number in [1, 10]"},
        RefusalCase{"pack_cap", "waves.json", [](Json& j) { j["maxEnemyPack"] = 1; },
                    "data/waves.json: /maxEnemyPack: expected an integer >= "},
        RefusalCase{"weight", "waves.json", [](Json& j) { j["dicRateDrop"]["Weapon"] = -1; },
                    "data/waves.json: /dicRateDrop/Weapon: expected a number in [0, 1000000]"},
        RefusalCase{"weight_absurd", "waves.json", [](Json& j) { j["dicRateDrop"]["Coin"] = kAbsurd; },
                    "data/waves.json: /dicRateDrop/Coin: expected a number in [0, 1000000]"},
        RefusalCase{"drops_per_day_step", "waves.json", [](Json& j) { j["upgradeDropDaysPerExtra"] = 0; },
                    "data/waves.json: /upgradeDropDaysPerExtra: expected an integer in [1, 10000]"},
        RefusalCase{"drop_rate", "waves.json", [](Json& j) { j["upgradeDropRatePerDay"] = -5; },
                    "data/waves.json: /upgradeDropRatePerDay: expected a number in [0, 1000000]"},
        RefusalCase{"introduce_seconds", "waves.json", [](Json& j) { j["introduceEnemyExtraSeconds"] = 7.5; },
                    "data/waves.json: /introduceEnemyExtraSeconds: expected an integer in [0, 600]"},
        RefusalCase{"drop_upgrade_day", "waves.json", [](Json& j) { j["waveDropUpgrade"] = 0; },
                    "data/waves.json: /waveDropUpgrade: expected an integer in [1, 10000]"},
        RefusalCase{"repair_capital_at_start", "waves.json",
                    [](Json& j) { j["lstCheckPointConfig"][1]["dicCheckPointUpgrade"]["Repair_Capital"] = 1; },
                    "data/waves.json: /lstCheckPointConfig/1/dicCheckPointUpgrade/Repair_Capital: expected no "
                    "Repair_Capital"},
        RefusalCase{"check_points_order", "waves.json", [](Json& j) { j["lstCheckPointConfig"][2]["levelStart"] = 11; },
                    "data/waves.json: /lstCheckPointConfig: expected check points in ascending order of levelStart, "
                    "the first on day 1 (check point 2 starts on day 11)"},
        RefusalCase{"first_check_point", "waves.json", [](Json& j) { j["lstCheckPointConfig"][0]["levelStart"] = 2; },
                    "data/waves.json: /lstCheckPointConfig: expected check points in ascending order of levelStart, "
                    "the first on day 1 (check point 0 starts on day 2)"},
        RefusalCase{"check_point_day", "waves.json",
                    [](Json& j) { j["lstCheckPointConfig"][3]["levelStart"] = 2147483647; },
                    "data/waves.json: /lstCheckPointConfig/3/levelStart: expected an integer in [1, 10000]"},
        RefusalCase{"start_purchases", "waves.json",
                    [](Json& j) { j["lstCheckPointConfig"][1]["dicCheckPointUpgrade"]["Power_Upgrade"] = 5000; },
                    "data/waves.json: /lstCheckPointConfig/1/dicCheckPointUpgrade/Power_Upgrade: expected an integer "
                    "in [0, 1000]"},
        RefusalCase{"start_beyond_limit", "waves.json",
                    [](Json& j) { j["lstCheckPointConfig"][1]["dicCheckPointUpgrade"]["Unlock_Tower_Slot"] = 7; },
                    "data/waves.json: /lstCheckPointConfig/1/dicCheckPointUpgrade/Unlock_Tower_Slot: expected at most "
                    "6, the item's purchase limit"}),
    [](const auto& param) { return std::string(param.param.name); });

// Names in this table must exist in enemies.json, so these cases depend on both files. An empty
// name and an unknown one get different messages, which is why both are tried. Brute is a real
// kind and is refused only because it is not marked as a boss. Runner is real too, but the first
// list entry does not send it, so it cannot be introduced there. If the authored roster or the
// first entry changes in these points, the cases need other names. A boss day may come every 0
// days, but its share of the packs must be above 0 and at most 1.
INSTANTIATE_TEST_SUITE_P(
    Spawns, DataManagerRefuses,
    ::testing::Values(
        RefusalCase{"endless_pool", "spawns.json", [](Json& j) { j["lstEndlessSpawnSet"] = Json::array(); },
                    "data/spawns.json: /lstEndlessSpawnSet: expected at least one spawn set"},
        RefusalCase{"day_sets", "spawns.json", [](Json& j) { DaySets(j, 4) = Json::array(); },
                    "data/spawns.json: /lstWaveSpawnSet/4/lstSpawnSet: expected at least one spawn set"},
        RefusalCase{"enemy_name", "spawns.json", [](Json& j) { DaySets(j, 0)[0]["enemy"] = ""; },
                    "data/spawns.json: /lstWaveSpawnSet/0/lstSpawnSet/0/enemy: expected an enemy kind name"},
        RefusalCase{"unknown_enemy", "spawns.json", [](Json& j) { DaySets(j, 3)[1]["enemy"] = "Runer"; },
                    "data/spawns.json: /lstWaveSpawnSet/3/lstSpawnSet/1/enemy: " + kKindOfTheRoster + "\"Runer\""},
        RefusalCase{"unknown_endless_enemy", "spawns.json",
                    [](Json& j) { j["lstEndlessSpawnSet"][3]["enemy"] = "Ghost"; },
                    "data/spawns.json: /lstEndlessSpawnSet/3/enemy: " + kKindOfTheRoster + "\"Ghost\""},
        RefusalCase{"unknown_introduced_enemy", "spawns.json",
                    [](Json& j) {
                      // The unknown kind is also put among those the day sends. Otherwise the
                      // introduction could be refused for naming a kind that is not sent, and the
                      // check against the roster would go untested.
                      DaySets(j, 0)[0]["enemy"] = "Ghost";
                      j["lstWaveSpawnSet"][0]["introduceEnemy"] = "Ghost";
                    },
                    "data/spawns.json: /lstWaveSpawnSet/0/introduceEnemy: " + kKindOfTheRoster + "\"Ghost\""},
        RefusalCase{"introduced_enemy_not_sent", "spawns.json",
                    [](Json& j) { j["lstWaveSpawnSet"][0]["introduceEnemy"] = "Runner"; },
                    "data/spawns.json: /lstWaveSpawnSet/0/introduceEnemy: expected an enemy kind this day's "
                    "lstSpawnSet sends, not \"Runner\""},
        RefusalCase{"unknown_boss", "spawns.json", [](Json& j) { j["lstBoss"][1] = "Broodmom"; },
                    "data/spawns.json: /lstBoss/1: " + kBossOfTheRoster + "\"Broodmom\""},
        RefusalCase{"boss_that_is_not_one", "spawns.json", [](Json& j) { j["lstBoss"][0] = "Brute"; },
                    "data/spawns.json: /lstBoss/0: " + kBossOfTheRoster + "\"Brute\""},
        RefusalCase{"boss_name", "spawns.json", [](Json& j) { j["lstBoss"][1] = ""; },
                    "data/spawns.json: /lstBoss: expected enemy kind names, none empty (entry 1 is)"},
        RefusalCase{"no_bosses", "spawns.json", [](Json& j) { j["lstBoss"] = Json::array(); },
                    "data/spawns.json: /lstBoss: expected at least one enemy kind"},
        RefusalCase{"no_boss_days", "spawns.json", [](Json& j) { j.erase("bossDay"); },
                    "data/spawns.json: /bossDay: expected an object (missing)"},
        RefusalCase{"boss_days_negative", "spawns.json", [](Json& j) { j["bossDay"]["everyDays"] = -5; },
                    "data/spawns.json: /bossDay/everyDays: expected an integer in [0, 10000]"},
        RefusalCase{"boss_share_zero", "spawns.json", [](Json& j) { j["bossDay"]["packShare"] = 0; },
                    "data/spawns.json: /bossDay/packShare: expected a number in (0, 1]"},
        RefusalCase{"boss_share_above_day", "spawns.json", [](Json& j) { j["bossDay"]["packShare"] = 1.5; },
                    "data/spawns.json: /bossDay/packShare: expected a number in (0, 1]"},
        RefusalCase{"pack_size", "spawns.json", [](Json& j) { j["lstEndlessSpawnSet"][1]["packNumb"] = 0; },
                    "data/spawns.json: /lstEndlessSpawnSet/1/packNumb: expected an integer in [1, 100]"},
        RefusalCase{"pack_size_absurd", "spawns.json", [](Json& j) { DaySets(j, 1)[0]["packNumb"] = kAbsurd; },
                    "data/spawns.json: /lstWaveSpawnSet/1/lstSpawnSet/0/packNumb: expected an integer in [1, 100]"}),
    [](const auto& param) { return std::string(param.param.name); });

// The price list is read in two ways: some items list one price per purchase, others a single base
// price, and a wrong length or value is refused according to the item's kind. Each list element
// has its own path, so a lone price of -5 is reported at itemCost/0. The shop needs an entry for
// every item but No_Ads. Where a number is absent, the message is the usual range text with
// "(missing)" after it, as trapInterval and the emptied costs.json show. Weapon ranks follow the
// rule of the days: numbered from 1, without a gap, each equal to its key.
INSTANTIATE_TEST_SUITE_P(
    PricesAndUnits, DataManagerRefuses,
    ::testing::Values(
        RefusalCase{"heal_share", "shop.json", [](Json& j) { j["recoverHpShare"] = 0; },
                    "data/shop.json: /recoverHpShare: expected a number in (0, 1]"},
        RefusalCase{"shop_gap", "shop.json", [](Json& j) { j["dicConfig"].erase("Gun_Upgrade"); },
                    "data/shop.json: /dicConfig: expected an entry for every item but No_Ads (Gun_Upgrade is missing)"},
        RefusalCase{"slot_count", "shop.json",
                    [](Json& j) { ShopItem(j, "Unlock_Tower_Slot")["itemCost"] = {1, 2, 3, 4, 5, 6, 7}; },
                    "data/shop.json: /dicConfig/Unlock_Tower_Slot/itemCost: expected at most 6 prices, one per tower "
                    "slot"},
        RefusalCase{"price_per_purchase", "shop.json",
                    [](Json& j) {
                      // Both numbers lie within the general price range of 0 to 1000000. The
                      // second is refused by the stricter rule for items priced per purchase,
                      // which allows no free one.
                      ShopItem(j, "Unlock_Barrier")["itemCost"] = {100, 0};
                    },
                    "data/shop.json: /dicConfig/Unlock_Barrier/itemCost: expected prices > 0, one per purchase"},
        RefusalCase{"unlimited_price_list", "shop.json",
                    [](Json& j) {
                      // Either number would do alone; it is the second entry that is refused, as
                      // this item takes one base price.
                      ShopItem(j, "Power_Upgrade")["itemCost"] = {50, 100};
                    },
                    "data/shop.json: /dicConfig/Power_Upgrade/itemCost: expected one base price"},
        RefusalCase{"negative_price", "shop.json", [](Json& j) { ShopItem(j, "Hp_Upgrade")["itemCost"] = {-5}; },
                    "data/shop.json: /dicConfig/Hp_Upgrade/itemCost/0: expected an integer in [0, 1000000]"},
        RefusalCase{"absurd_price", "shop.json", [](Json& j) { ShopItem(j, "Hp_Upgrade")["itemCost"] = {kAbsurd}; },
                    "data/shop.json: /dicConfig/Hp_Upgrade/itemCost/0: expected an integer in [0, 1000000]"},
        RefusalCase{"item_type", "shop.json", [](Json& j) { ShopItem(j, "Hp_Upgrade")["itemType"] = "Power_Upgrade"; },
                    "data/shop.json: /dicConfig/Hp_Upgrade: expected itemType Hp_Upgrade as its key says (found "
                    "Power_Upgrade)"},
        RefusalCase{"item_name", "shop.json", [](Json& j) { ShopItem(j, "Hp_Upgrade")["itemName"] = ""; },
                    "data/shop.json: /dicConfig/Hp_Upgrade/itemName: expected a name, not empty"},
        RefusalCase{"start_cost", "costs.json", [](Json& j) { j["globalUpradeStartCost"] = 0; },
                    "data/costs.json: /globalUpradeStartCost: expected an integer in [1, 1000000]"},
        RefusalCase{"start_cost_absurd", "costs.json", [](Json& j) { j["globalUpradeStartCost"] = 2000000000; },
                    "data/costs.json: /globalUpradeStartCost: expected an integer in [1, 1000000]"},
        RefusalCase{"missing_field", "costs.json", [](Json& j) { j = Json::object(); },
                    "data/costs.json: /globalUpradeStartCost: expected an integer in [1, 1000000] (missing)"},
        RefusalCase{"weapon_name", "weapons.json", [](Json& j) { j["dicWeapon"]["2"]["WeaponName"] = ""; },
                    "data/weapons.json: /dicWeapon/2/WeaponName: expected a name, not empty"},
        RefusalCase{"weapon_rank", "weapons.json", [](Json& j) { j["dicWeapon"]["3"]["rank"] = 4; },
                    "data/weapons.json: /dicWeapon/3: expected rank 3 as its key says (found 4)"},
        RefusalCase{"capital_hp", "towers.json", [](Json& j) { j["startCapitalHp"] = 0; },
                    "data/towers.json: /startCapitalHp: expected a number in (0, 1000000]"},
        RefusalCase{"barrier_hp_absurd", "towers.json", [](Json& j) { j["startBarrierHp"] = kAbsurd; },
                    "data/towers.json: /startBarrierHp: expected a number in (0, 1000000]"},
        RefusalCase{"trap_damage", "towers.json", [](Json& j) { j["trapDamageBase"] = 0; },
                    "data/towers.json: /trapDamageBase: expected a number in (0, 1000000]"},
        RefusalCase{"trap_interval_missing", "towers.json", [](Json& j) { j.erase("trapInterval"); },
                    "data/towers.json: /trapInterval: expected a number in (0, 600] (missing)"},
        RefusalCase{"trap_box", "towers.json", [](Json& j) { j["trapBoxSize"] = {1.6, 0}; },
                    "data/towers.json: /trapBoxSize/1: expected a number in (0, 100]"},
        RefusalCase{"weapon_gap", "weapons.json", [](Json& j) { j["dicWeapon"].erase("1"); },
                    "data/weapons.json: /dicWeapon: expected weapon ranks numbered 1 to"}),
    [](const auto& param) { return std::string(param.param.name); });

// Sprite names are checked against the files in the copied sprites folder. The made-up names here,
// coin_gold, icon_dice and zap, must therefore stay without a file, or their cases would stop
// being refused. A template key is only required not to be empty. Sorting orders end at 32767, the
// largest 16-bit signed number, and begin at 0. The fly speed must be above 0, while its increase
// may be 0, so the two have different brackets in their messages.
INSTANTIATE_TEST_SUITE_P(
    Sprites, DataManagerRefuses,
    ::testing::Values(
        RefusalCase{"template_key", "sprites.json", [](Json& j) { j["coinItemPrfabs"] = ""; },
                    "data/sprites.json: /coinItemPrfabs: expected a template key, not empty"},
        RefusalCase{"shop_icon", "sprites.json", [](Json& j) { j["dicShopItemIcon"].erase("Hp_Upgrade"); },
                    "data/sprites.json: /dicShopItemIcon: expected a sprite name for every shop item but No_Ads "
                    "(Hp_Upgrade has none)"},
        RefusalCase{"unknown_coin_icon", "sprites.json", [](Json& j) { j["iconSmallCoin"] = "coin_gold"; },
                    "data/sprites.json: /iconSmallCoin: " + kArt + "\"coin_gold\""},
        RefusalCase{"unknown_shop_icon", "sprites.json",
                    [](Json& j) { j["dicShopItemIcon"]["Random_Tower"] = "icon_dice"; },
                    "data/sprites.json: /dicShopItemIcon/Random_Tower: " + kArt + "\"icon_dice\""},
        RefusalCase{"unknown_shock_frame", "sprites.json", [](Json& j) { j["ElectricShockSprite"][1] = "zap"; },
                    "data/sprites.json: /ElectricShockSprite/1: " + kArt + "\"zap\""},
        RefusalCase{"text_colour", "sprites.json",
                    [](Json& j) {
                      // The first three numbers are valid and the fourth, at index 3, is above 1,
                      // so the path must point at that one component.
                      j["critHitColor"] = {1, 0, 0, 2};
                    },
                    "data/sprites.json: /critHitColor/3: expected a number in [0, 1]"},
        RefusalCase{"fly_speed", "sprites.json", [](Json& j) { j["itemFlySpeed"] = 0; },
                    "data/sprites.json: /itemFlySpeed: expected a number in (0, 1000]"},
        RefusalCase{"fly_speed_absurd", "sprites.json", [](Json& j) { j["itemFlySpeedIncrease"] = kAbsurd; },
                    "data/sprites.json: /itemFlySpeedIncrease: expected a number in [0, 1000]"},
        RefusalCase{"coin_order", "sprites.json", [](Json& j) { j["coinSO"] = -5; },
                    "data/sprites.json: /coinSO: expected an integer in [0, 32767]"},
        RefusalCase{"chest_order", "sprites.json", [](Json& j) { j["bossChestSO"] = -1; },
                    "data/sprites.json: /bossChestSO: expected an integer in [0, 32767]"},
        RefusalCase{"text_time", "sprites.json", [](Json& j) { j["critTextTime"] = 0; },
                    "data/sprites.json: /critTextTime: expected a number in (0, 600]"},
        RefusalCase{"text_size", "sprites.json", [](Json& j) { j["normalTextSize"] = kAbsurd; },
                    "data/sprites.json: /normalTextSize: expected a number in (0, 200]"},
        RefusalCase{"shock_frames", "sprites.json", [](Json& j) { j["ElectricShockSprite"] = Json::array(); },
                    "data/sprites.json: /ElectricShockSprite: expected at least one sprite name"}),
    [](const auto& param) { return std::string(param.param.name); });

// In enemies.json the kinds are the top level of the document, so the paths of its refusals begin
// with the name of the kind.
Json& Kind(Json& j, const char* kind) { return j[kind]; }

// Art names are built from a kind's set name, so missing art is reported at sprites/set and not at
// the field that was changed. Frames count from 0: with runFrames 5 the loader asks for walk_0 to
// walk_4, and the authored Walker has no walk_4. In the same way FrontBack asks for walk_back
// frames and statusFrames for walk_burn frames. Drawing such art for these kinds would make the
// cases load. Zone keys must differ from enemy kinds and from bullet keys, so one name cannot
// stand for two templates, although the kinds come from another file.
INSTANTIATE_TEST_SUITE_P(
    Roster, DataManagerRefuses,
    ::testing::Values(
        RefusalCase{"hp", "enemies.json", [](Json& j) { Kind(j, "Bomber")["enemyStats"]["Hp"] = 0; },
                    "data/enemies.json: /Bomber/enemyStats/Hp: expected a number in (0, 1000000]"},
        RefusalCase{"weightless", "enemies.json", [](Json& j) { Kind(j, "Brute")["enemyStats"]["weight"] = 0; },
                    "data/enemies.json: /Brute/enemyStats/weight: expected a number in (0, 1000]"},
        RefusalCase{"no_range", "enemies.json",
                    [](Json& j) { Kind(j, "Walker")["enemyStats"]["Skills"].erase("skillRange"); },
                    "data/enemies.json: /Walker/enemyStats/Skills/skillRange: expected a number in (0, 100] (missing)"},
        RefusalCase{"body_size", "enemies.json",
                    [](Json& j) {
                      // Each size is valid by itself; the pair is refused because 1.3 stands in
                      // the place of the minimum and 1 in that of the maximum.
                      Kind(j, "Walker")["bodySize"] = {1.3, 1};
                    },
                    "data/enemies.json: /Walker/bodySize: expected [min, max] with min <= max"},
        RefusalCase{"facing", "enemies.json", [](Json& j) { Kind(j, "Runner")["animType"] = "Sideways"; },
                    "data/enemies.json: /Runner/animType: expected one of"},
        RefusalCase{"attacker_class", "enemies.json", [](Json& j) { Kind(j, "Runner")["attacker"]["class"] = "Biter"; },
                    "data/enemies.json: /Runner/attacker/class: expected one of"},
        RefusalCase{"no_fire_point", "enemies.json",
                    [](Json& j) { Kind(j, "Spitter")["attacker"]["firePos"] = Json::array(); },
                    "data/enemies.json: /Spitter/attacker/firePos: expected at least one fire point"},
        RefusalCase{"unknown_bullet", "enemies.json",
                    [](Json& j) { Kind(j, "Spitter")["attacker"]["bulletPrefabs"] = "Spit"; },
                    "data/enemies.json: /Spitter/attacker/bulletPrefabs: expected a bullet of data/enemy_parts.json "
                    "/bullets, not \"Spit\""},
        RefusalCase{"missing_art", "enemies.json", [](Json& j) { Kind(j, "Walker")["sprites"]["runFrames"] = 5; },
                    "data/enemies.json: /Walker/sprites/set: " + kArt + "\"enemy_walker_walk_4\""},
        RefusalCase{"missing_back_art", "enemies.json", [](Json& j) { Kind(j, "Runner")["animType"] = "FrontBack"; },
                    "data/enemies.json: /Runner/sprites/set: " + kArt + "\"enemy_runner_walk_back_0\""},
        RefusalCase{"missing_status_art", "enemies.json",
                    [](Json& j) { Kind(j, "Flyer")["sprites"]["statusFrames"] = true; },
                    "data/enemies.json: /Flyer/sprites/set: " + kArt + "\"enemy_flyer_walk_burn_0\""},
        RefusalCase{"perform_after_the_attack", "enemies.json",
                    [](Json& j) {
                      // The attack lasts 0.75 s, so 0.5 falls within it and 0.9 after its end. One
                      // late moment is enough to refuse the whole list.
                      Kind(j, "Walker")["attackPerformTime"] = {0.5, 0.9};
                    },
                    "data/enemies.json: /Walker/attackPerformTime: expected moments within attackAnimTime (0.75 s)"},
        RefusalCase{"attack_that_never_lands", "enemies.json",
                    [](Json& j) { Kind(j, "Walker")["attackPerformTime"] = Json::array(); },
                    "data/enemies.json: /Walker/attackPerformTime: expected at least one moment"},
        RefusalCase{"attack_that_never_ends", "enemies.json",
                    [](Json& j) { Kind(j, "Walker")["sprites"]["attackFrames"] = 0; },
                    "data/enemies.json: /Walker/sprites: expected attack frames (attackFrames >= 1) for an attacker "
                    "that outlives its attack"},
        RefusalCase{"no_kinds", "enemies.json", [](Json& j) { j = Json::object(); },
                    "data/enemies.json: expected at least one enemy kind"},
        RefusalCase{"bullet_class", "enemy_parts.json", [](Json& j) { j["bullets"]["Rock"]["class"] = "Boulder"; },
                    "data/enemy_parts.json: /bullets/Rock/class: expected one of"},
        RefusalCase{"bullet_art", "enemy_parts.json", [](Json& j) { j["bullets"]["Orb"]["icon"]["sprite"] = "orb"; },
                    "data/enemy_parts.json: /bullets/Orb/icon/sprite: " + kArt + "\"orb\""},
        RefusalCase{"zone_shape", "enemy_parts.json",
                    [](Json& j) {
                      // The zone has a shape already, and adding a box gives it two where exactly
                      // one is expected.
                      j["zones"]["ZoneCircle"]["box"] = {1, 1};
                    },
                    "data/enemy_parts.json: /zones/ZoneCircle: expected one shape"},
        RefusalCase{"zone_art", "enemy_parts.json",
                    [](Json& j) { j["zones"]["ZoneSlash"]["fill"]["sprite"] = "zone_fill"; },
                    "data/enemy_parts.json: /zones/ZoneSlash/fill/sprite: " + kArt + "\"zone_fill\""},
        RefusalCase{"zone_named_like_a_kind", "enemy_parts.json",
                    [](Json& j) { j["zones"]["Walker"] = j["zones"]["ZoneCircle"]; },
                    "data/enemy_parts.json: /zones/Walker: expected a template key that is not also an enemy kind of "
                    "data/enemies.json, not \"Walker\""},
        RefusalCase{"zone_named_like_a_bullet", "enemy_parts.json",
                    [](Json& j) { j["zones"]["Rock"] = j["zones"]["ZoneCircle"]; },
                    "data/enemy_parts.json: /zones: expected zone keys apart from the bullet keys (\"Rock\" is both)"},
        RefusalCase{"bar", "enemy_parts.json", [](Json& j) { j["hpBar"].erase("fill"); },
                    "data/enemy_parts.json: /hpBar/fill: expected an object (missing)"},
        RefusalCase{"flash", "enemy_parts.json", [](Json& j) { j["flashTime"] = -1; },
                    "data/enemy_parts.json: /flashTime: expected a number in [0, 600]"}),
    [](const auto& param) { return std::string(param.param.name); });

// What the authored content promises the player: a ramp without dips, also into the days
// beyond the table, and an economy where an early day buys one or two things.
TEST(DataContent, DaysRampUpAndCheckPointsBuildOnEachOther) {
  // Reads the authored folder directly, so a change of balance in the JSON files can fail this
  // test without any change of code.
  engine::Result<DataTables> loaded = DataManager::LoadTables(kAssets);
  ASSERT_TRUE(loaded.ok()) << loaded.error();
  const DataTables& t = loaded.value();
  const DataWave& waves = t.dataWave;
  // The limits below follow the size of the table, so authoring more days extends the checks with
  // them.
  const int authored = static_cast<int>(waves.dicWaveConfig.size());
  ASSERT_GE(authored, 30);
  // At least one spawn set for each authored day; more are allowed.
  EXPECT_GE(static_cast<int>(t.dataSpawn.lstWaveSpawnSet.size()), authored);
  EXPECT_LE(waves.GetWaveConfig(1).waveTime, 45);
  EXPECT_GE(waves.GetWaveConfig(authored).waveTime, 85);

  // Starts at 2, since each day is compared with the one before it. The loop runs 20 days past the
  // table, where GetWaveConfig has to continue the growth; with 30 authored days it ends at day
  // 50. This also covers the step from the last authored day to the first one beyond.
  for (int day = 2; day <= authored + 20; ++day) {
    SCOPED_TRACE(day);
    const WaveConfig a = waves.GetWaveConfig(day - 1), b = waves.GetWaveConfig(day);
    EXPECT_GE(b.waveTime, a.waveTime);
    // Enemy health, damage and coins must rise every day, while wave time, dog tags and pack limit
    // may stay level. coinWin is a whole number, so it has to gain at least 1 a day, and growth
    // lost in rounding would fail here.
    EXPECT_GT(b.hpMul, a.hpMul);
    EXPECT_GT(b.dmgMul, a.dmgMul);
    EXPECT_GT(b.coinWin, a.coinWin);
    EXPECT_GE(b.dogTagDrop, a.dogTagDrop);
    EXPECT_GE(b.maxEnemyPack, a.maxEnemyPack);
  }

  std::vector<int> starts;
  for (const auto& cp : waves.lstCheckPointConfig) starts.push_back(cp.levelStart);
  // Fixes the number of check points as well as their days. With 30 authored days the last one
  // starts on the first day after the table.
  EXPECT_EQ(starts, (std::vector<int>{1, 11, 21, 31}));
  for (size_t i = 1; i < waves.lstCheckPointConfig.size(); ++i)
    for (const auto& [item, count] : waves.lstCheckPointConfig[i - 1].dicCheckPointUpgrade) {
      // An item the later check point does not list counts as 0 there, so dropping an item fails
      // just like lowering its count. A player who starts further on thus never begins with less
      // of anything than at the check point before.
      const auto& later = waves.lstCheckPointConfig[i].dicCheckPointUpgrade;
      EXPECT_GE(later.contains(item) ? later.at(item) : 0, count) << engine::EnumName(item);
    }
  // Looks only for the presence of each item at the second check point; the amounts are left to
  // the authored table.
  for (Item item : {Item::Gun_Upgrade, Item::Power_Upgrade, Item::Capital_Upgrade, Item::Unlock_Barrier})
    EXPECT_GT(waves.lstCheckPointConfig[1].dicCheckPointUpgrade.count(item), 0u) << engine::EnumName(item);

  // The reward screen pays twice the coins a day gives.
  const int firstReward = 2 * waves.GetWaveConfig(1).coinWin;
  // Starts at the largest int, so the first price read replaces it.
  int cheapest = INT_MAX;
  for (Item item : {Item::Gun_Upgrade, Item::Power_Upgrade, Item::Hp_Upgrade, Item::Capital_Upgrade})
    cheapest = std::min(cheapest, t.dataShopEndWave.dicConfig.at(item).itemCost.at(0));
  // The division drops the remainder. With a cheapest price of 50, any reward from 100 to 149
  // gives 2, and 150 would give 3 and fail. The reward of day 1 must therefore reach the cheapest
  // of the four prices and stay below three times it.
  EXPECT_GE(firstReward / cheapest, 1);
  EXPECT_LE(firstReward / cheapest, 2);
}

}  // namespace
}  // namespace gorvo
