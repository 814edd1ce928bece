/*
 * Checks how scenario files are read and refused. Each test writes JSON into a scratch directory
 * and loads it through LoadScenario, which judges it against the authored battlefield layout and a
 * small set of tables. One complete file shows that the entries arrive as written and a bare one
 * shows the defaults. The refusals take the complete file, break it in one place and expect an
 * error that names the file and the path within it, so the starting file has to stay valid for a
 * case to prove anything.
 */
#include "core/Scenario.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/AssetsCopy.h"
#include "data/DataManager.h"
#include "engine/storage/Json.h"
#include "engine/storage/ScratchDirectory.h"
#include "presentation/BattlefieldLayout.h"

namespace gorvo {
namespace {

using engine::Json;

// A valid scenario of every kind of entry, which each case breaks in one place.
Json GoodScenario() {
  // Several cases lean on these numbers. The zone's caster, entry 1, is there from the start,
  // while entry 2 arrives only at 2.5 s, after the zone at 1 s. Barriers, traps, slots and weapon
  // ranks all lie within the limits of the layout and tables below, so an edit breaks just the
  // thing it touches.
  return Json::parse(R"({
    "description": "a bit of everything",
    "day": 12,
    "runDay": true,
    "enemies": [
      {"kind": "Walker", "count": 6},
      {"kind": "Brute", "at": [1, 2]},
      {"kind": "Runner", "at": [-3, 6], "count": 5, "after": 2.5, "dieAfter": 4}
    ],
    "zones": [{"template": "ZoneCircle", "caster": 1, "at": [0, -6], "after": 1, "delay": 1.5, "damage": 10,
               "every": 3}],
    "player": {"at": [0, 3], "weapons": [3, 0, 1]},
    "barriers": 2,
    "traps": 3,
    "towers": {"2": {"kind": "Ice_Tower", "level": 3}, "5": {"kind": "Gun_Tower"}},
    "camera": {"center": [0, -1], "camSize": 11}
  })");
}

class ScenarioFiles : public ::testing::Test {
 protected:
  // The layout is the authored one, so the limits quoted in the refusals (3 barriers, 4 traps, 6
  // tower slots and the mapBox) change with the scene data.
  void SetUp() override {
    auto loaded = LoadBattlefieldLayout(testing::AssetsCopy::Authored());
    ASSERT_TRUE(loaded) << loaded.error();
    layout = std::move(loaded).value();
  }

  // The name given here is the one Load takes: the folder and the extension are added to it.
  void Write(const std::string& name, const std::string& text) { dir.Write("scenarios/" + name + ".json", text); }
  engine::Result<Scenario> Load(std::string_view name) { return LoadScenario(dir.path(), name, layout, tables); }

  engine::testing::ScratchDirectory dir;
  BattlefieldLayout layout;
  // Only the keys count, so the values stay at their defaults. The ranks 1 to 3 are what the
  // refusal of rank 4 quotes, and a kind used in GoodScenario has to be listed here too.
  DataTables tables = [] {
    DataTables t;
    for (const char* kind : {"Walker", "Brute", "Runner"}) t.dataEnemy.dicEnemy[kind] = {};
    t.dataEnemyParts.zones["ZoneCircle"] = {};
    for (int rank = 1; rank <= 3; ++rank) t.dataWeapon.dicWeapon[rank] = {};
    return t;
  }();
};

TEST_F(ScenarioFiles, AGoodFileReadsEveryEntryAsWritten) {
  Write("good", GoodScenario().dump());
  engine::Result<Scenario> s = Load("good");
  ASSERT_TRUE(s) << s.error();
  EXPECT_EQ(s->name, "good");
  EXPECT_EQ(s->day, 12);
  EXPECT_TRUE(s->runDay);
  ASSERT_EQ(s->enemies.size(), 3u);
  // Without "at" the entry is marked as not placed, so a reader has to test placed before using
  // the point.
  EXPECT_FALSE(s->enemies[0].placed) << "no point: the spawn box";
  EXPECT_EQ(s->enemies[0].count, 6);
  EXPECT_TRUE(s->enemies[1].placed);
  EXPECT_EQ(s->enemies[1].at, engine::Vec2(1, 2));
  EXPECT_EQ(s->enemies[1].count, 1);
  EXPECT_FLOAT_EQ(s->enemies[2].after, 2.5f);
  EXPECT_FLOAT_EQ(s->enemies[2].dieAfter, 4.0f);
  ASSERT_EQ(s->zones.size(), 1u);
  EXPECT_EQ(s->zones[0].templateKey, "ZoneCircle");
  EXPECT_EQ(s->zones[0].caster, 1);
  EXPECT_FLOAT_EQ(s->zones[0].delay, 1.5f);
  EXPECT_FLOAT_EQ(s->zones[0].size, 1.0f) << "the template's own size";
  EXPECT_TRUE(s->player.placed);
  // The 0 keeps its position in the list, so the ranks after it stay with their own hands.
  EXPECT_EQ(s->player.weapons, (std::vector<int>{3, 0, 1}));
  EXPECT_EQ(s->barriers, 2);
  EXPECT_EQ(s->traps, 3);
  ASSERT_EQ(s->towers.size(), 2u);
  EXPECT_EQ(s->towers.at(2).kind, ETowerType::Ice_Tower);
  EXPECT_EQ(s->towers.at(2).level, 3);
  EXPECT_EQ(s->towers.at(5).level, 1) << "level 1 unless said";
  EXPECT_TRUE(s->camera.fixed);
  EXPECT_FLOAT_EQ(s->camera.camSize, 11.0f);

  Write("bare", R"({"description": "d", "day": 1, "enemies": []})");
  engine::Result<Scenario> bare = Load("bare");
  ASSERT_TRUE(bare) << bare.error();
  // -1 stands for a key left out and cannot be asked for in a file: the case negative_barriers has
  // a written -1 refused.
  EXPECT_EQ(bare->barriers, -1) << "every barrier";
  EXPECT_EQ(bare->traps, 0) << "no trap";
  EXPECT_FALSE(bare->player.placed);
  EXPECT_FALSE(bare->camera.fixed) << "the camera follows the player";
}

// One way to break the good file. The name becomes part of the test's name, so it must be unique
// and hold only letters, digits and underscores.
struct Refusal {
  const char* name;
  std::function<void(Json&)> edit;
  // Only the start of a line in the error has to match, so a case may leave out the tail of a long
  // message.
  const char* error;
};

class ScenarioRefuses : public ScenarioFiles, public ::testing::WithParamInterface<Refusal> {};

// The edit works on a fresh copy each time, so cases cannot affect one another. The file is always
// called broken, which is why every expected error begins with that path.
TEST_P(ScenarioRefuses, NamingTheFileAndThePath) {
  Json j = GoodScenario();
  GetParam().edit(j);
  Write("broken", j.dump());
  engine::Result<Scenario> s = Load("broken");
  ASSERT_FALSE(s.ok());
  EXPECT_TRUE(testing::HasLineStarting(s.error(), GetParam().error)) << s.error();
}

// Returns a reference into j, so assigning to the result or erasing from it changes the document
// itself.
Json& Enemy(Json& j, int i) { return j["enemies"][i]; }

// Many cases sit just past a limit: caster 3 with entries 0 to 2, rank 4 of 3, seven ranks for six
// hands, 4 barriers of 3, 5 traps of 4. In zone_before_its_caster the caster becomes the Runners
// of 2.5 s while the zone still comes at 1 s, so there would be nobody to cast it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScenarioRefuses,
    ::testing::Values(
        Refusal{"no_description", [](Json& j) { j.erase("description"); },
                "scenarios/broken.json: /description: expected a string (missing)"},
        Refusal{"empty_description", [](Json& j) { j["description"] = ""; },
                "scenarios/broken.json: /description: expected a line saying what the scenario shows, not empty"},
        Refusal{"day_zero", [](Json& j) { j["day"] = 0; },
                "scenarios/broken.json: /day: expected an integer in [1, 10000]"},
        Refusal{"day_as_text", [](Json& j) { j["day"] = "12"; },
                "scenarios/broken.json: /day: expected an integer in [1, 10000]"},
        Refusal{"misspelt_key", [](Json& j) { j["barrier"] = 1; }, "scenarios/broken.json: /barrier: unknown key"},
        Refusal{"misspelt_enemy_key", [](Json& j) { Enemy(j, 1)["count "] = 2; },
                "scenarios/broken.json: /enemies/1/count : unknown key"},
        Refusal{"enemies_not_a_list", [](Json& j) { j["enemies"] = Json::object(); },
                "scenarios/broken.json: /enemies: expected an array"},
        Refusal{"unknown_kind", [](Json& j) { Enemy(j, 1)["kind"] = "Ghost"; },
                "scenarios/broken.json: /enemies/1/kind: expected an enemy kind of data/enemies.json, not \"Ghost\""},
        Refusal{"no_kind", [](Json& j) { Enemy(j, 0).erase("kind"); },
                "scenarios/broken.json: /enemies/0/kind: expected a string (missing)"},
        Refusal{"no_enemies", [](Json& j) { j.erase("enemies"); },
                "scenarios/broken.json: /enemies: expected an array (missing)"},
        Refusal{"count_zero", [](Json& j) { Enemy(j, 0)["count"] = 0; },
                "scenarios/broken.json: /enemies/0/count: expected an integer in [1, 1000]"},
        Refusal{"count_fraction", [](Json& j) { Enemy(j, 0)["count"] = 2.5; },
                "scenarios/broken.json: /enemies/0/count: expected an integer in [1, 1000]"},
        Refusal{"point_off_the_map",
                [](Json& j) {
                  // 7 lies just outside x -6..6, while y stays valid, so one bad coordinate is
                  // enough.
                  Enemy(j, 1)["at"] = {7, 0};
                },
                "scenarios/broken.json: /enemies/1/at: expected a point inside mapBox (x -6..6, y -12..12)"},
        Refusal{"point_of_one_number", [](Json& j) { Enemy(j, 1)["at"] = {1}; },
                "scenarios/broken.json: /enemies/1/at: expected an array of 2 elements"},
        Refusal{"arrival_before_the_start", [](Json& j) { Enemy(j, 2)["after"] = -1; },
                "scenarios/broken.json: /enemies/2/after: expected a number in [0, 600]"},
        Refusal{"death_in_hours", [](Json& j) { Enemy(j, 2)["dieAfter"] = 3600; },
                "scenarios/broken.json: /enemies/2/dieAfter: expected a number in [0, 600]"},
        Refusal{"unknown_zone", [](Json& j) { j["zones"][0]["template"] = "SpitBullet"; },
                "scenarios/broken.json: /zones/0/template: expected a zone of data/enemy_parts.json /zones, not "
                "\"SpitBullet\""},
        Refusal{"caster_past_the_entries", [](Json& j) { j["zones"][0]["caster"] = 3; },
                "scenarios/broken.json: /zones/0/caster: expected an entry of /enemies (0 to 2)"},
        Refusal{"caster_without_entries",
                [](Json& j) {
                  // With no entries even caster 0 points at nothing. This has a message of its own
                  // because there is no range of entries to quote.
                  j["enemies"] = Json::array();
                  j["zones"][0]["caster"] = 0;
                },
                "scenarios/broken.json: /zones/0/caster: expected an entry of /enemies, which has none"},
        Refusal{"zone_before_its_caster", [](Json& j) { j["zones"][0]["caster"] = 2; },
                "scenarios/broken.json: /zones/0/after: expected a time when its caster is on the field"},
        Refusal{"zone_without_telegraph", [](Json& j) { j["zones"][0]["delay"] = 0; },
                "scenarios/broken.json: /zones/0/delay: expected a number in (0, 600]"},
        Refusal{"zone_off_the_map",
                [](Json& j) {
                  // One unit below the lower edge of -12.
                  j["zones"][0]["at"] = {0, -13};
                },
                "scenarios/broken.json: /zones/0/at: expected a point inside mapBox"},
        Refusal{"player_off_the_map",
                [](Json& j) {
                  j["player"]["at"] = {0, 30};
                },
                "scenarios/broken.json: /player/at: expected a point inside mapBox"},
        Refusal{"player_without_place", [](Json& j) { j["player"] = Json::object(); },
                "scenarios/broken.json: /player/at: expected an array of 2 elements (missing)"},
        Refusal{"rank_past_the_table", [](Json& j) { j["player"]["weapons"][1] = 4; },
                "scenarios/broken.json: /player/weapons/1: expected a rank of data/weapons.json (1 to 3) or 0"},
        Refusal{"negative_rank", [](Json& j) { j["player"]["weapons"][0] = -2; },
                "scenarios/broken.json: /player/weapons/0: expected an integer in [0, 1000]"},
        Refusal{"seven_hands", [](Json& j) { j["player"]["weapons"] = {1, 1, 1, 1, 1, 1, 1}; },
                "scenarios/broken.json: /player/weapons: expected at most 6 ranks, one per hand"},
        Refusal{"more_barriers_than_the_line", [](Json& j) { j["barriers"] = 4; },
                "scenarios/broken.json: /barriers: expected at most the 3 barriers of data/scene.json"},
        Refusal{"negative_barriers", [](Json& j) { j["barriers"] = -1; },
                "scenarios/broken.json: /barriers: expected an integer in [0, 1000]"},
        Refusal{"more_traps_than_the_field", [](Json& j) { j["traps"] = 5; },
                "scenarios/broken.json: /traps: expected at most the 4 traps of data/scene.json"},
        Refusal{"tower_off_the_slots",
                [](Json& j) {
                  // The inner braces form a key and value pair, so this builds the object {"kind":
                  // "Gun_Tower"}. The kind is valid, which leaves slot 7 of 6 as the only thing
                  // wrong.
                  j["towers"]["7"] = {{"kind", "Gun_Tower"}};
                },
                "scenarios/broken.json: /towers/7: expected a slot number of data/scene.json /lstTowerSlot, 1 to 6"},
        Refusal{"tower_of_no_kind",
                [](Json& j) {
                  // Slot 1 exists and is free in the good file, so the refusal can only come from
                  // the kind.
                  j["towers"]["1"] = {{"kind", "None"}};
                },
                "scenarios/broken.json: /towers/1/kind: expected a tower type, not None"},
        Refusal{"camera_without_size", [](Json& j) { j["camera"].erase("camSize"); },
                "scenarios/broken.json: /camera/camSize: expected a number in (0, 100] (missing)"},
        Refusal{"camera_off_the_map", [](Json& j) { j["camera"]["center"] = {-40, 0}; },
                "scenarios/broken.json: /camera/center: expected a point inside mapBox"}),
    [](const auto& param) { return std::string(param.param.name); });

// The file breaks off after "day":, so parsing fails before any key can be checked. Only the start
// of the error is compared, since the rest depends on the parser's wording.
TEST_F(ScenarioFiles, TextThatIsNotJsonAndNamesWithoutAFileAreRefused) {
  Write("cut", R"({"description": "d", "day": )");
  engine::Result<Scenario> cut = Load("cut");
  ASSERT_FALSE(cut.ok());
  EXPECT_TRUE(cut.error().starts_with("scenarios/cut.json: ")) << cut.error();

  Write("good", GoodScenario().dump());
  engine::Result<Scenario> missing = Load("hord");
  ASSERT_FALSE(missing.ok());
  // The names come from the files in the folder and not from their contents: cut is listed
  // although it cannot be parsed. They come in alphabetical order, though here that is also the
  // order of writing.
  EXPECT_EQ(missing.error(), "scenarios: no scenario \"hord\" (there are: cut, good)");
  EXPECT_EQ(ScenarioNames(dir.path()), (std::vector<std::string>{"cut", "good"}));
}

}  // namespace
}  // namespace gorvo
