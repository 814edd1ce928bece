/*
 * Checks that the authored assets load and that damaged copies are refused with messages a data
 * author can act on. LoadGameAssets returns either the assets or an error text, and
 * CheckGameAssets turns the same kind of outcome into an exit code and printed output. Tests that
 * need a fault make an AssetsCopy, edit or remove something in it, and load it from its path.
 * Errors hold one fault per line, beginning with the file or folder and, for a bad value, the JSON
 * path. The tests compare only the start of a line, so the text after it may vary.
 */
#include "core/GameAssets.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "core/CheckGameAssets.h"
#include "core/Scenario.h"
#include "data/AssetsCopy.h"
#include "engine/base/Log.h"
#include "engine/storage/Json.h"

namespace gorvo {
namespace {

using engine::Json;
using testing::AssetsCopy;

TEST(GameAssets, TheAuthoredAssetsPassTheCheck) {
  engine::LogCapture log;
  std::ostringstream out, err;
  EXPECT_EQ(CheckGameAssets(AssetsCopy::Authored(), out, err), 0) << err.str();
  EXPECT_EQ(err.str(), "");
  // Loaded once more to work out the expected sound count, so adding a sound does not break this
  // test. The number of tables is written into the text and has to be changed by hand when it
  // changes.
  engine::Result<GameAssets> assets = LoadGameAssets(AssetsCopy::Authored());
  ASSERT_TRUE(assets) << assets.error();
  EXPECT_EQ(out.str(), fmt::format("assets ok: 14 tables, {} sounds, {} scenarios\n", assets->clips.entries().size(),
                                   ScenarioNames(AssetsCopy::Authored()).size()));
  // Without this, an empty sound list would pass, since the printed count and the loaded count
  // would both be 0.
  EXPECT_GT(assets->clips.entries().size(), 0u);
  // The message after the check is evaluated only on failure, and then the log holds at least the
  // line that was found, so front() has something to return.
  EXPECT_FALSE(log.Contains("unknown key")) << log.Lines().front();
}

TEST(GameAssets, TheCheckPrintsTheDayOfWaveInput) {
  AssetsCopy assets;
  // The value chosen here is the day the check must print: 45 gives a line starting with "day 45:
  // waveTime".
  assets.Edit("waves.json", [](Json& j) { j["waveInput"] = 45; });
  std::ostringstream out, err;
  ASSERT_EQ(CheckGameAssets(assets.path(), out, err), 0) << err.str();
  // The leading line break requires the day to begin a line of its own, after some earlier output.
  EXPECT_NE(out.str().find("\nday 45: waveTime "), std::string::npos) << out.str();
}

// Start-up and --check-data refuse a broken folder with every fault in it, one per line.
TEST(GameAssets, EveryFaultOfABrokenFolderIsReported) {
  AssetsCopy assets;
  // Four separate faults: an empty list, a number out of range, a missing table and a missing
  // sound. Removing the sound file is reported at /buttonSfx in data/sounds.json, the place that
  // refers to it, and not as a missing file.
  assets.Edit("spawns.json", [](Json& j) { j["lstBoss"] = Json::array(); });
  assets.Edit("scene.json", [](Json& j) { j["camera"]["zoomTime"] = -1; });
  assets.Remove("data/weather.json");
  assets.Remove("sounds/ui_click.json");
  std::ostringstream out, err;
  EXPECT_EQ(CheckGameAssets(assets.path(), out, err), 1);
  // A failed check writes nothing to the normal output; the faults go to the error stream.
  EXPECT_EQ(out.str(), "");
  const std::string expected[] = {
      "data/spawns.json: /lstBoss: expected at least one enemy kind",
      "data/scene.json: /camera/zoomTime: expected a number in [0, 600]",
      "data/weather.json: missing file",
      "data/sounds.json: /buttonSfx: expected the name of a sound in sounds/",
  };
  for (const std::string& line : expected) EXPECT_TRUE(testing::HasLineStarting(err.str(), line)) << err.str();
  // Finding the four expected lines does not rule out others, so the count also has to be 4. A
  // fault that set off follow-on messages would fail here.
  EXPECT_EQ(testing::Lines(err.str()).size(), std::size(expected)) << err.str();
}

struct MissingCase {
  const char* removed;
  const char* error;  // the start of one line
};

class GameAssetsMissing : public ::testing::TestWithParam<MissingCase> {};

// Takes one file or folder out of an otherwise intact copy and expects the load to fail with a
// line naming it. Other lines are allowed, because removing a whole folder causes several faults
// at once.
TEST_P(GameAssetsMissing, IsRefusedByName) {
  AssetsCopy assets;
  assets.Remove(GetParam().removed);
  engine::Result<GameAssets> loaded = LoadGameAssets(assets.path());
  ASSERT_FALSE(loaded);
  EXPECT_TRUE(testing::HasLineStarting(loaded.error(), GetParam().error)) << loaded.error();
}

// "data" is listed twice because one removal must name more than one missing table: loading may
// not stop at the first. A missing folder has its own wording, and sounds/music is required
// separately from sounds.
INSTANTIATE_TEST_SUITE_P(FilesAndFolders, GameAssetsMissing,
                         ::testing::Values(MissingCase{"data", "data/sprites.json: missing file"},
                                           MissingCase{"data", "data/physics.json: missing file"},
                                           MissingCase{"data/scene.json", "data/scene.json: missing file"},
                                           MissingCase{"data/sounds.json", "data/sounds.json: missing file"},
                                           MissingCase{"sounds", "sounds: missing folder"},
                                           MissingCase{"sounds/music", "sounds/music: missing folder"},
                                           MissingCase{"sprites", "sprites: missing folder"}));

struct CrossFileCase {
  // Also becomes part of the test's name, so it may hold only letters, digits and underscores and
  // must be unique within its suite.
  const char* name;
  const char* file;  // under data/
  // Receives the parsed file and changes it in place, before the assets are loaded.
  std::function<void(Json&)> edit;
  std::string error;  // the start of one line
};

// GoogleTest finds this overload through the namespace of CrossFileCase, so it must stay beside
// the type. Without it, a failing case would be shown as raw bytes, since the struct has no
// printer of its own.
void PrintTo(const CrossFileCase& c, std::ostream* out) { *out << c.name; }

class GameAssetsRefuses : public ::testing::TestWithParam<CrossFileCase> {};

// Applies one edit to one table and expects a line that gives the file and the path of the
// offending value. Since only that table changes, the refusal comes from comparing it with the
// rest of the assets.
TEST_P(GameAssetsRefuses, NamingTheFileAndThePath) {
  const CrossFileCase& c = GetParam();
  AssetsCopy assets;
  assets.Edit(c.file, c.edit);
  engine::Result<GameAssets> loaded = LoadGameAssets(assets.path());
  ASSERT_FALSE(loaded);
  EXPECT_TRUE(testing::HasLineStarting(loaded.error(), c.error)) << loaded.error();
}

// Returns a reference into the document, so what a case assigns or erases through it changes the
// file that is written back.
Json& Template(Json& j, const char* key) { return j["templates"][key]; }

// Both texts stop just before the quoted bad name, which the cases append. They are defined above
// the suites because globals in one file are initialised in order, and the case tables read them.
const std::string kArt = "expected a sprite of the art catalogue (a file in sprites/), not ";
const std::string kEffect = "expected an effect template of data/pickups.json, not ";

// Each case breaks one name that links two parts of the assets. A name must be of the right kind
// as well as exist: "Coin" is a real template but is refused as fxExplose because it is not an
// effect. Erasing FxHitSpark is reported against data/pickups.json, where the template is needed,
// with the entry in data/sprites.json that names it. Enemy kinds and pickup templates share their
// keys, so copying Walker to an enemy kind called "Coin" is a clash even though its contents are
// valid.
INSTANTIATE_TEST_SUITE_P(
    Names, GameAssetsRefuses,
    ::testing::Values(
        CrossFileCase{"pickup_frame", "pickups.json", [](Json& j) { Template(j, "Coin")["spriteSet"][3] = "coin_spn"; },
                      "data/pickups.json: /templates/Coin/spriteSet/3: " + kArt + "\"coin_spn\""},
        CrossFileCase{"pickup_icon", "pickups.json",
                      [](Json& j) { Template(j, "ChestInGame")["icon"]["sprite"] = "chest_gold"; },
                      "data/pickups.json: /templates/ChestInGame/icon/sprite: " + kArt + "\"chest_gold\""},
        CrossFileCase{"pointer_arrow", "pickups.json",
                      [](Json& j) { Template(j, "BossChestDirection")["arrow"]["sprite"] = "arrow"; },
                      "data/pickups.json: /templates/BossChestDirection/arrow/sprite: " + kArt + "\"arrow\""},
        CrossFileCase{"particle_sprite", "pickups.json",
                      [](Json& j) { Template(j, "FxChestExplose")["particles"]["sprite"] = "planks"; },
                      "data/pickups.json: /templates/FxChestExplose/particles/sprite: " + kArt + "\"planks\""},
        CrossFileCase{"trail_head", "pickups.json",
                      [](Json& j) { Template(j, "PhotonTrail")["head"]["sprite"] = "photon"; },
                      "data/pickups.json: /templates/PhotonTrail/head/sprite: " + kArt + "\"photon\""},
        CrossFileCase{"pickup_layer", "pickups.json",
                      [](Json& j) { Template(j, "BreakableChest")["layer"] = "Enemies"; },
                      "data/pickups.json: /templates/BreakableChest/layer: expected a layer of data/physics.json "
                      "/layers, not \"Enemies\""},
        CrossFileCase{"catalogue_template", "pickups.json", [](Json& j) { j["templates"].erase("FxHitSpark"); },
                      "data/pickups.json: /templates: expected 'FxHitSpark' of class AnimationEffect "
                      "(data/sprites.json: /fxHitSpark names it)"},
        CrossFileCase{"weather_sprite", "weather.json",
                      [](Json& j) { j["lstWeatherEffect"][1]["sprite"] = "snowflake"; },
                      "data/weather.json: /lstWeatherEffect/1/sprite: " + kArt + "\"snowflake\""},
        CrossFileCase{"sound_clip", "sounds.json", [](Json& j) { j["buttonSfx"] = "ui_clik"; },
                      "data/sounds.json: /buttonSfx: expected the name of a sound in sounds/"},
        CrossFileCase{"enemy_death_effect", "enemies.json", [](Json& j) { j["Walker"]["fxDie"] = "FxPoof"; },
                      "data/enemies.json: /Walker/fxDie: " + kEffect + "\"FxPoof\""},
        CrossFileCase{"enemy_effect_that_is_a_pickup", "enemies.json",
                      [](Json& j) { j["Bomber"]["attacker"]["fxExplose"] = "Coin"; },
                      "data/enemies.json: /Bomber/attacker/fxExplose: " + kEffect + "\"Coin\""},
        CrossFileCase{"enemy_sound", "enemies.json", [](Json& j) { j["Brute"]["attacker"]["sfxHit"] = "thud"; },
                      "data/enemies.json: /Brute/attacker/sfxHit: expected a clip of sounds/, not \"thud\""},
        CrossFileCase{"bullet_effect", "enemy_parts.json", [](Json& j) { j["bullets"]["Rock"]["hitFx"] = "FxRock"; },
                      "data/enemy_parts.json: /bullets/Rock/hitFx: " + kEffect + "\"FxRock\""},
        CrossFileCase{"kind_named_like_a_pickup", "enemies.json", [](Json& j) { j["Coin"] = j["Walker"]; },
                      "data/enemies.json: /Coin: expected a template key that data/pickups.json does not use, not "
                      "\"Coin\""}),
    [](const auto& param) { return std::string(param.param.name); });

// Each unlock opens the place of the same number in the scene.
INSTANTIATE_TEST_SUITE_P(
    Places, GameAssetsRefuses,
    ::testing::Values(CrossFileCase{"barriers", "scene.json", [](Json& j) { j["lstBarrier"].erase(2); },
                                    "data/shop.json: /dicConfig/Unlock_Barrier/itemCost: expected at most 2 prices, "
                                    "one per place in data/scene.json /lstBarrier"},
                      CrossFileCase{"traps", "scene.json", [](Json& j) { j["lstTrap"] = Json::array(); },
                                    "data/shop.json: /dicConfig/Unlock_Trap/itemCost: expected at most 0 prices, one "
                                    "per place in data/scene.json /lstTrap"},
                      CrossFileCase{"tower_slots", "scene.json", [](Json& j) { j["lstTowerSlot"].erase(0); },
                                    "data/shop.json: /dicConfig/Unlock_Tower_Slot/itemCost: expected at most 5 "
                                    "prices, one per place in data/scene.json /lstTowerSlot"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(GameAssets, TheArtTheLoaderIsGivenDecides) {
  // The second argument answers whether a sprite name exists. It accepts everything except
  // chest_wood, so the authored assets, which pass elsewhere, must now fail at the template that
  // uses that sprite. This shows that the function given by the caller has the last word on art
  // names.
  engine::Result<GameAssets> assets =
      LoadGameAssets(AssetsCopy::Authored(), [](std::string_view name) { return name != "chest_wood"; });
  ASSERT_FALSE(assets);
  EXPECT_TRUE(testing::HasLineStarting(
      assets.error(), "data/pickups.json: /templates/BreakableChest/icon/sprite: " + kArt + "\"chest_wood\""))
      << assets.error();
}

}  // namespace
}  // namespace gorvo
