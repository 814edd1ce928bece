/*
 * Checks which tower tables the asset loader accepts and how it words a refusal. Most tests copy
 * the authored assets, change the JSON of the tower table in the copy, load it and look at the
 * error text, so that a case differs from sound data only by its edit. The authored table itself
 * has to load without a complaint, and the values it yields are checked as well. The refusal cases
 * come in three groups: the levels and the keys of the kinds, the fields a tower class reads, and
 * the names of sprites, effects and clips.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

#include "combat/CombatScene.h"
#include "core/CheckGameAssets.h"
#include "core/GameAssets.h"
#include "data/AssetsCopy.h"
#include "defences/TowerClasses.h"

namespace gorvo {
namespace {

using engine::Json;
using testing::AssetsCopy;
using testing::CaseName;
using testing::HasLineStarting;

// Start of every refusal line tested here: the file, then the path into its JSON. With it a case
// needs to spell out only the rest, such as "Gun_Tower/levels".
const std::string kFile = "data/towers.json: /dicTower/";

// Every art name is drawn but those that say they are missing.
bool IsSprite(std::string_view name) { return !name.starts_with("missing"); }

// The authored assets with `edit` applied to the tower table: the refusals, or empty.
std::string Refusals(const std::function<void(Json&)>& edit) {
  // The sprites folder is not copied, because IsSprite answers for the art; the sounds are needed
  // to look up clip names.
  AssetsCopy assets({"data", "sounds"});
  assets.Edit("towers.json", edit);
  engine::Result<GameAssets> loaded = LoadGameAssets(assets.path(), IsSprite);
  // The error is read only when the load failed. An empty string therefore means that the table
  // was accepted.
  return loaded ? std::string() : loaded.error();
}

// Returns a reference into the document, so that assignments and erasures through it change the
// table being edited.
Json& Kind(Json& j, const char* kind) { return j["dicTower"][kind]; }

TEST(TowerTable, TheAuthoredKindsAreSoundAndEveryOneIsBuiltByAClass) {
  EXPECT_EQ(Refusals([](Json&) {}), "");
  // The authored assets are loaded a second time, now without IsSprite, to get at the tables,
  // since Refusals hands back only text.
  engine::Result<GameAssets> assets = LoadGameAssets(AssetsCopy::Authored());
  ASSERT_TRUE(assets) << assets.error();
  EXPECT_EQ(assets->tables.dataTower.dicTower.size(), 8u);
  for (const auto& [type, kind] : assets->tables.dataTower.dicTower) {
    // The table is keyed by tower type, but behaviour comes from the class named in the row, so
    // each of those names has to be one the class lookup knows.
    EXPECT_NE(FindTowerClass(kind.towerClass), nullptr) << engine::EnumName(type);
    EXPECT_GE(kind.levels.size(), 1u);
  }
  EXPECT_EQ(assets->tables.dataTower.GetKind(ETowerType::Heavy_Tower)->towerClass, "GunTower")
      << "the heavy gun fires piercing shells";
}

TEST(TowerTable, ALevelKeepsWhatTheLevelBelowNames) {
  engine::Result<GameAssets> assets = LoadGameAssets(AssetsCopy::Authored());
  ASSERT_TRUE(assets) << assets.error();
  const DataTower& towers = assets->tables.dataTower;
  for (const auto& [type, kind] : towers.dicTower)
    for (const auto& [level, row] : kind.levels) {
      EXPECT_EQ(row.towerType, type);
      EXPECT_EQ(row.level, level);
      // The level rows may leave out fields, which then carry over from the level below. The base
      // damage is therefore the same on every level, and the growth of the real damage comes from
      // the level number.
      EXPECT_FLOAT_EQ(row.damageBase, kind.levels.at(1).damageBase) << engine::EnumName(type) << " " << level;
      EXPECT_GT(row.range, 0.0f);
    }
}

TEST(TowerTable, CheckDataReportsARefusalWithTheFileAndThePath) {
  // CheckGameAssets gets only the path and no sprite predicate, so here the sprites folder has to
  // be in the copy too.
  AssetsCopy assets({"data", "sounds", "sprites"});
  assets.Edit("towers.json", [](Json& j) { Kind(j, "Ice_Tower")["levels"].erase("2"); });
  std::ostringstream out, err;
  // The check reports failure through its return value of 1 and writes the refusals to the error
  // stream, not to the output stream.
  EXPECT_EQ(CheckGameAssets(assets.path(), out, err), 1);
  EXPECT_TRUE(HasLineStarting(err.str(), kFile + "Ice_Tower/levels: expected levels numbered 1 to")) << err.str();
}

struct RefusalCase {
  std::string name;
  std::function<void(Json&)> edit;
  std::string line;  // the start of one refusal, after kFile
};

// Adds nothing of its own; it gives the three groups of cases below one test body.
class TowerTableRefuses : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(TowerTableRefuses, NamesTheFileAndThePath) {
  const std::string refusals = Refusals(GetParam().edit);
  // One matching line among the refusals is enough, so an edit may cause further ones. Only the
  // start of the line is compared, which is why some expected texts stop in the middle of a list
  // or a sentence.
  EXPECT_TRUE(HasLineStarting(refusals, kFile + GetParam().line)) << refusals;
}

// Levels must run from 1 without a gap: with 3 erased, 4 is still the highest, so 1 to 4 are
// expected. Level 1 has to name damageBase, attackSpeed and range because there is no level below
// to take them from. An attack speed of 0 falls outside the open lower end of (0, 100]. The keys
// must be real tower types, not None, and a type may not be left out; the added kinds are copies
// of the sound gun, so only their key is at fault.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TowerTableRefuses,
    ::testing::Values(RefusalCase{"missing_level", [](Json& j) { Kind(j, "Gun_Tower")["levels"].erase("3"); },
                                  "Gun_Tower/levels: expected levels numbered 1 to 4 without a gap (3 is missing)"},
                      RefusalCase{"no_levels", [](Json& j) { Kind(j, "Gun_Tower")["levels"] = Json::object(); },
                                  "Gun_Tower/levels: expected at least one entry, levels numbered from 1"},
                      RefusalCase{"first_level_short",
                                  [](Json& j) { Kind(j, "Gun_Tower")["levels"]["1"].erase("range"); },
                                  "Gun_Tower/levels/1: expected damageBase, attackSpeed and range"},
                      RefusalCase{"no_attack_speed",
                                  [](Json& j) { Kind(j, "Gun_Tower")["levels"]["2"]["attackSpeed"] = 0; },
                                  "Gun_Tower/levels/2/attackSpeed: expected a number in (0, 100]"},
                      RefusalCase{"unknown_kind", [](Json& j) { j["dicTower"]["Sniper_Tower"] = Kind(j, "Gun_Tower"); },
                                  "Sniper_Tower: expected a key among None, Gun_Tower"},
                      RefusalCase{"the_empty_slot", [](Json& j) { j["dicTower"]["None"] = Kind(j, "Gun_Tower"); },
                                  "None: expected a tower type, not None"},
                      RefusalCase{"missing_kind", [](Json& j) { j["dicTower"].erase("Lazer_Tower"); },
                                  "Lazer_Tower: expected the tower kind (missing"}),
    CaseName<RefusalCase>);

// What a row may hold depends on its class: a missing field the class needs is refused, and so is
// a present one it does not read. The same field can also mean different things. effectHit is the
// slow in percent for an IceTower, so 150 is too much; for a BombTower it is the blast's diameter
// in hundredths, so 200 is 2 units and 0 is refused; for a GunTower it has to be 0 or absent.
INSTANTIATE_TEST_SUITE_P(
    Templates, TowerTableRefuses,
    ::testing::Values(
        RefusalCase{"unknown_class", [](Json& j) { Kind(j, "Gun_Tower")["class"] = "SniperTower"; },
                    "Gun_Tower/class: expected one of the tower classes (GunTower, "},
        RefusalCase{"gun_without_bullet", [](Json& j) { Kind(j, "Gun_Tower").erase("bullet"); },
                    "Gun_Tower/bullet: expected the bullet GunTower fires (missing)"},
        RefusalCase{"bomb_with_a_shell",
                    [](Json& j) {
                      // The authored bomb's bullet has no radius, as one is refused there, so the
                      // shell gets its radius together with the class.
                      Kind(j, "Bomb_Tower")["bullet"]["class"] = "TowerBullet";
                      Kind(j, "Bomb_Tower")["bullet"]["radius"] = 0.2;
                    },
                    "Bomb_Tower/bullet/class: expected one of the bullets BombTower fires (BombTowerBullet), not "
                    "\"TowerBullet\""},
        RefusalCase{"lightning_that_shoots",
                    [](Json& j) { Kind(j, "Lightning_Tower")["bullet"] = Kind(j, "Gun_Tower")["bullet"]; },
                    "Lightning_Tower/bullet: expected nothing here: LightningTower, which fires no bullet,"},
        RefusalCase{"bomb_that_hits_on_its_way", [](Json& j) { Kind(j, "Bomb_Tower")["bullet"]["radius"] = 0.2; },
                    "Bomb_Tower/bullet/radius: expected nothing here: BombTowerBullet does not read it"},
        RefusalCase{"shell_that_grows", [](Json& j) { Kind(j, "Gun_Tower")["bullet"]["endScale"] = 3; },
                    "Gun_Tower/bullet/endScale: expected nothing here: TowerBullet does not read it"},
        RefusalCase{"gun_with_a_delay", [](Json& j) { Kind(j, "Gun_Tower")["animDelay"] = 0.2; },
                    "Gun_Tower/animDelay: expected nothing here: GunTower does not read it"},
        RefusalCase{"laser_that_stands_still", [](Json& j) { Kind(j, "Lazer_Tower").erase("rotateSpeed"); },
                    "Lazer_Tower/rotateSpeed: expected the value LazerTower needs (missing)"},
        RefusalCase{"laser_without_beam", [](Json& j) { Kind(j, "Lazer_Tower").erase("lazer"); },
                    "Lazer_Tower/lazer: expected the value LazerTower needs (missing)"},
        RefusalCase{"lightning_of_an_explosion",
                    [](Json& j) { Kind(j, "Lightning_Tower")["lightning"] = "FxExplosion"; },
                    "Lightning_Tower/lightning: expected a LightningTrail template of data/pickups.json, not "
                    "\"FxExplosion\""},
        RefusalCase{"no_muzzle", [](Json& j) { Kind(j, "Gun_Tower")["muzzles"] = Json::array(); },
                    "Gun_Tower/muzzles: expected at least one muzzle"},
        RefusalCase{"slow_beyond_a_stop", [](Json& j) { Kind(j, "Ice_Tower")["levels"]["4"]["effectHit"] = 150; },
                    "Ice_Tower/levels/4/effectHit: expected the slow in percent, in (0, 100] (IceTower)"},
        RefusalCase{"bomb_without_blast", [](Json& j) { Kind(j, "Bomb_Tower")["levels"]["1"]["effectHit"] = 0; },
                    "Bomb_Tower/levels/1/effectHit: expected the blast's diameter in hundredths, > 0"},
        RefusalCase{"gun_with_an_effect", [](Json& j) { Kind(j, "Gun_Tower")["levels"]["2"]["effectHit"] = 30; },
                    "Gun_Tower/levels/2/effectHit: expected 0 or nothing: GunTower does not read it"}),
    CaseName<RefusalCase>);

// Names are looked up in three different places: sprites through IsSprite, which turns down those
// beginning with "missing", hit effects among the templates of the pickup data, and clips in the
// copied sounds folder. The path of a refusal reaches down to the single entry, as in frames/0 for
// the first frame of an animation.
INSTANTIATE_TEST_SUITE_P(
    Names, TowerTableRefuses,
    ::testing::Values(RefusalCase{"head_sprite",
                                  [](Json& j) { Kind(j, "Gun_Tower")["head"]["sprite"] = "missing_head"; },
                                  "Gun_Tower/head/sprite: expected a sprite of the art catalogue"},
                      RefusalCase{"attack_frame",
                                  [](Json& j) { Kind(j, "Rocket_Tower")["attack"]["frames"][0] = "missing_frame"; },
                                  "Rocket_Tower/attack/frames/0: expected a sprite of the art catalogue"},
                      RefusalCase{"icon", [](Json& j) { Kind(j, "Ice_Tower")["icon"] = "missing_icon"; },
                                  "Ice_Tower/icon: expected a sprite of the art catalogue"},
                      RefusalCase{"hit_effect", [](Json& j) { Kind(j, "Gun_Tower")["hitFx"] = "FxConfetti"; },
                                  "Gun_Tower/hitFx: expected an effect template of data/pickups.json"},
                      RefusalCase{"shot_clip", [](Json& j) { Kind(j, "Flame_Tower")["shotSfx"] = "kazoo"; },
                                  "Flame_Tower/shotSfx: expected a clip of sounds/"}),
    CaseName<RefusalCase>);

}  // namespace
}  // namespace gorvo
