/*
 * Runs weapon tables through the real asset loader and matches its refusals against expected text.
 * Refusals() copies the assets, cuts the weapon table to three rows, applies one edit and returns
 * the loader's error, or an empty string when the load succeeds. The parameterised suites feed it
 * one fault per case and look for a refusal line by its start. A second group calls
 * CheckWeaponValues directly with made-up rules and name lookups, and there the whole message must
 * match. The last test checks the class tables against their own lookup functions.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/GameAssets.h"
#include "data/AssetsCopy.h"
#include "player/weapons/WeaponClasses.h"
#include "player/weapons/WeaponTableCheck.h"

namespace gorvo {
namespace {

using engine::Json;
using testing::AssetsCopy;
using testing::HasLineStarting;

// Every art name is drawn but those that say they are missing.
bool IsSprite(std::string_view name) { return !name.starts_with("missing"); }

// The assets with a weapon table of the first three authored rows (a knife, a pistol and a bow:
// the base classes), then `edit` applied to it.
std::string Refusals(const std::function<void(Json&)>& edit) {
  // Both directories are needed: the table lives in data, and the sound names in it are checked
  // against the clips in sounds.
  AssetsCopy assets({"data", "sounds"});
  assets.Edit("weapons.json", [&edit](Json& j) {
    Json rows = Json::object();
    // The ranks stay the keys, so the reduced table is still numbered 1 to 3 without a gap before
    // the edit runs.
    for (const char* rank : {"1", "2", "3"}) rows[rank] = j["dicWeapon"][rank];
    j["dicWeapon"] = rows;
    // The edit runs after the cut, so it sees just these three rows. Run earlier, a change to the
    // row set, such as erasing rank 2, would be overwritten.
    edit(j);
  });
  // IsSprite stands in for the art catalogue, so no art is copied; a case makes a sprite unknown
  // by giving it a name that starts with "missing".
  engine::Result<GameAssets> loaded = LoadGameAssets(assets.path(), IsSprite);
  return loaded ? std::string() : loaded.error();
}

// Returns a reference into the document, so an assignment through it changes the table that gets
// loaded. The rank is the string key, not an index.
Json& Row(Json& j, const char* rank) { return j["dicWeapon"][rank]; }

// The baseline for the cases below: if the unedited rows were refused, a refusal there could come
// from the rows and not from the edit.
TEST(WeaponTable, TheBaseRowsAreSound) {
  EXPECT_EQ(Refusals([](Json&) {}), "");
}

// One edit and the refusal it must cause. The name becomes part of the test's name, so it may hold
// only letters, digits and underscores and must be unique within its instantiation.
struct RefusalCase {
  std::string name;
  std::function<void(Json&)> edit;
  std::string line;  // the start of one refusal
};

// The leading :: is required, because inside gorvo a plain testing means gorvo::testing, where
// AssetsCopy lives, and not GoogleTest's namespace.
class WeaponTableRefuses : public ::testing::TestWithParam<RefusalCase> {};

// Passes if one line of the error starts with the expected text, so a case may cause further
// refusals and may leave out the tail of a long message. On failure the whole error is printed.
TEST_P(WeaponTableRefuses, NamesTheFileAndThePath) {
  const std::string refusals = Refusals(GetParam().edit);
  EXPECT_TRUE(HasLineStarting(refusals, GetParam().line)) << refusals;
}

// The file part shared by the expected lines; each case appends the path inside the document and
// the reason.
const std::string kFile = "data/weapons.json: ";

// Faults in the numbering and in plain fields. In "gap" two rows are left, keyed 1 and 3, so the
// expected range is 1 to 2 and rank 2 is the missing one. A round bracket marks an excluded end:
// damage 0 fails (0, 1000000], while critChance may be 0 and fails at 150 because its range is [0,
// 100].
INSTANTIATE_TEST_SUITE_P(
    Rows, WeaponTableRefuses,
    ::testing::Values(RefusalCase{"gap", [](Json& j) { j["dicWeapon"].erase("2"); },
                                  kFile +
                                      "/dicWeapon: expected weapon ranks numbered 1 to 2 without a gap (2 is missing)"},
                      RefusalCase{"rank_mismatch", [](Json& j) { Row(j, "3")["rank"] = 2; },
                                  kFile + "/dicWeapon/3: expected rank 3 as its key says (found 2)"},
                      RefusalCase{"same_id", [](Json& j) { Row(j, "2")["ID"] = "knife"; },
                                  kFile + "/dicWeapon/2: expected an ID of its own (\"knife\" is rank 1's)"},
                      RefusalCase{"no_id", [](Json& j) { Row(j, "1").erase("ID"); },
                                  kFile + "/dicWeapon/1/ID: expected a string (missing)"},
                      RefusalCase{"empty_name", [](Json& j) { Row(j, "1")["WeaponName"] = ""; },
                                  kFile + "/dicWeapon/1/WeaponName: expected a name, not empty"},
                      RefusalCase{"no_damage", [](Json& j) { Row(j, "2")["damage"] = 0; },
                                  kFile + "/dicWeapon/2/damage: expected a number in (0, 1000000]"},
                      RefusalCase{"absurd_damage", [](Json& j) { Row(j, "2")["damage"] = 9.2e18; },
                                  kFile + "/dicWeapon/2/damage: expected a number in (0, 1000000]"},
                      RefusalCase{"no_attack_speed", [](Json& j) { Row(j, "2")["attackSpeed"] = -1; },
                                  kFile + "/dicWeapon/2/attackSpeed: expected a number in (0, 100]"},
                      RefusalCase{"crit_above_all", [](Json& j) { Row(j, "2")["critChance"] = 150; },
                                  kFile + "/dicWeapon/2/critChance: expected a number in [0, 100]"},
                      RefusalCase{"no_bullets", [](Json& j) { Row(j, "3")["bulletNumb"] = 0; },
                                  kFile + "/dicWeapon/3/bulletNumb: expected an integer in [1, 64]"},
                      RefusalCase{"fractional_piercing", [](Json& j) { Row(j, "2")["piecrcing"] = 1.5; },
                                  kFile + "/dicWeapon/2/piecrcing: expected an integer in [0, 1000]"},
                      RefusalCase{"motion_name", [](Json& j) { Row(j, "1")["motion"] = "Stab"; },
                                  kFile + "/dicWeapon/1/motion: expected one of Thrust, Sweep, Throw, Shot"}),
    [](const auto& param) { return param.param.name; });

// Faults between a weapon's class and the rest of its row. Row 1 is the melee class and row 2 the
// gun, so giving each the other's kind of motion tests both directions. The expected lines for
// unknown classes stop inside the list of names, which lets classes be added without touching
// these cases.
INSTANTIATE_TEST_SUITE_P(
    Classes, WeaponTableRefuses,
    ::testing::Values(
        RefusalCase{"unknown_class", [](Json& j) { Row(j, "2")["class"] = "Railgun"; },
                    kFile + "/dicWeapon/2/class: expected one of the weapon classes (MeleWeapon, "},
        RefusalCase{"unknown_bullet_class", [](Json& j) { Row(j, "2")["bullet"]["class"] = "Rocket"; },
                    kFile + "/dicWeapon/2/bullet/class: expected one of the projectile classes (WeaponBullet"},
        RefusalCase{"melee_that_shoots", [](Json& j) { Row(j, "1")["motion"] = "Shot"; },
                    kFile + "/dicWeapon/1/motion: expected Thrust or Sweep for a melee class (MeleWeapon)"},
        RefusalCase{"gun_that_sweeps", [](Json& j) { Row(j, "2")["motion"] = "Sweep"; },
                    kFile + "/dicWeapon/2/motion: expected Shot or Throw for a ranged class (GunWeapon)"},
        RefusalCase{"gun_without_bullet", [](Json& j) { Row(j, "2").erase("bullet"); },
                    kFile + "/dicWeapon/2/bullet: expected the projectile GunWeapon fires (missing)"},
        RefusalCase{"bullet_without_speed", [](Json& j) { Row(j, "2")["bullet"]["speed"] = 0; },
                    kFile + "/dicWeapon/2/bullet/speed: expected a number in (0, 1000]"},
        RefusalCase{"value_of_no_class",
                    [](Json& j) {
                      // The nested braces build an object with one key, not an array. The number
                      // itself is of a valid kind; it is refused because MeleWeapon takes no
                      // values.
                      Row(j, "1")["values"] = {{"delayStrike", 0.5}};
                    },
                    kFile + "/dicWeapon/1/values/delayStrike: expected a value MeleWeapon takes (none)"},
        RefusalCase{"value_of_no_kind",
                    [](Json& j) {
                      // A boolean is neither a number nor a name, so the line about its kind must
                      // appear even though the class would not take this key with a proper value
                      // either.
                      Row(j, "1")["values"] = {{"delayStrike", true}};
                    },
                    kFile + "/dicWeapon/1/values/delayStrike: expected a number or a name"}),
    [](const auto& param) { return param.param.name; });

// Names that must resolve elsewhere: sprites through IsSprite, effects in data/pickups.json and
// clips in sounds/. An empty clip name or a sprite object without a name gets a "not empty"
// message of its own instead of the one for an unknown name.
INSTANTIATE_TEST_SUITE_P(
    Names, WeaponTableRefuses,
    ::testing::Values(RefusalCase{"held_sprite", [](Json& j) { Row(j, "1")["sprite"]["sprite"] = "missing_knife"; },
                                  kFile + "/dicWeapon/1/sprite/sprite: expected a sprite of the art catalogue"},
                      RefusalCase{"no_held_sprite", [](Json& j) { Row(j, "1")["sprite"] = Json::object(); },
                                  kFile + "/dicWeapon/1/sprite: expected a sprite name (\"sprite\"), not empty"},
                      RefusalCase{"icon", [](Json& j) { Row(j, "2")["icon"] = "missing_icon"; },
                                  kFile + "/dicWeapon/2/icon: expected a sprite of the art catalogue"},
                      RefusalCase{"bullet_sprite",
                                  [](Json& j) { Row(j, "2")["bullet"]["sprite"]["sprite"] = "missing_dot"; },
                                  kFile + "/dicWeapon/2/bullet/sprite/sprite: expected a sprite of the art catalogue"},
                      RefusalCase{"muzzle_effect", [](Json& j) { Row(j, "2")["muzzleFx"] = "FxConfetti"; },
                                  kFile + "/dicWeapon/2/muzzleFx: expected an effect template of data/pickups.json"},
                      RefusalCase{"not_an_effect", [](Json& j) { Row(j, "2")["hitFx"] = "Coin"; },
                                  kFile + "/dicWeapon/2/hitFx: expected an effect template of data/pickups.json"},
                      RefusalCase{"attack_sound", [](Json& j) { Row(j, "1")["attackSfx"] = "kazoo"; },
                                  kFile + "/dicWeapon/1/attackSfx: expected a clip of sounds/"},
                      RefusalCase{"empty_hit_sound", [](Json& j) { Row(j, "1")["hitSfx"] = ""; },
                                  kFile + "/dicWeapon/1/hitSfx: expected a clip name, not empty"}),
    [](const auto& param) { return param.param.name; });

// A class's own values, against what it declares.
struct ValueCase {
  std::string name;
  // Passed straight to CheckWeaponValues, so no weapon row or asset directory is involved.
  WeaponValues values;
  std::string message;  // the one refusal, or empty
};

class WeaponValuesChecked : public ::testing::TestWithParam<ValueCase> {};

// Compares the whole joined text, so one refusal too many fails a case just as a missing one does.
// This is stricter than the line search used for the table cases.
TEST_P(WeaponValuesChecked, AsTheClassDeclaresThem) {
  // One rule for each kind of value. Only delay is required and has a range, 0 to 5 with both ends
  // allowed; the others may be absent. The order matters, since the message for an unknown key
  // lists the names in it.
  static constexpr WeaponValueRule kSpecs[] = {
      {"delay", EWeaponValueKind::Number, true, 0.0, 5.0},
      {"strike", EWeaponValueKind::Effect},
      {"trail", EWeaponValueKind::Template},
      {"zap", EWeaponValueKind::Sound},
      {"beam", EWeaponValueKind::Sprite},
      {"curve", EWeaponValueKind::Ease},
  };
  // The lookups are positional: sprites, effects, templates, sounds. FxStrike is both an effect
  // and a template while PhotonTrail is only a template, which is what lets a case tell the two
  // kinds apart.
  const WeaponNameLookups names{[](std::string_view n) { return n == "laser_beam"; },
                                [](std::string_view n) { return n == "FxStrike"; },
                                [](std::string_view n) { return n == "FxStrike" || n == "PhotonTrail"; },
                                [](std::string_view n) { return n == "lightning_zap"; }};
  TableErrors errors;
  // The path and the class name serve only as message text here; the rules come from kSpecs, so
  // neither rank 4 nor Thunder has to exist in a table.
  CheckWeaponValues(GetParam().values, kSpecs, "/dicWeapon/4/values", "Thunder", names, errors);
  EXPECT_EQ(errors.Joined(), GetParam().message);
}

// Builds the map from a short list; a key given twice keeps its last value. Calls to GoogleTest's
// function of the same name are written ::testing::Values to keep the two apart.
WeaponValues Values(std::initializer_list<std::pair<const char*, WeaponValue>> entries) {
  WeaponValues v;
  for (const auto& [key, value] : entries) v[key] = value;
  return v;
}
// A value holds either a number or a text. Here the text stays empty.
WeaponValue Number(float n) { return {n, {}}; }
// The missing number is what marks the value as a name.
WeaponValue Name(const char* t) { return {std::nullopt, t}; }

// Must agree with the path handed to CheckWeaponValues in the test above, or every refusal case
// here would fail.
const std::string kAt = "data/weapons.json: /dicWeapon/4/values/";

// Cases that target another key still give a valid delay of 1; without it the "(missing)" refusal
// for delay would be added and the exact comparison would fail. A wrong name is quoted at the end
// of the message, but a number given for a name, as in "number_for_a_name", is not.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WeaponValuesChecked,
    ::testing::Values(
        ValueCase{"all_sound",
                  Values({{"delay", Number(0.5f)},
                          {"strike", Name("FxStrike")},
                          {"trail", Name("PhotonTrail")},
                          {"zap", Name("lightning_zap")},
                          {"beam", Name("laser_beam")},
                          {"curve", Name("OutQuad")}}),
                  ""},
        ValueCase{"required_missing", Values({}), kAt + "delay: expected a number in [0, 5] (missing)"},
        ValueCase{"number_out_of_range", Values({{"delay", Number(6.0f)}}), kAt + "delay: expected a number in [0, 5]"},
        ValueCase{"name_for_a_number", Values({{"delay", Name("soon")}}),
                  kAt + "delay: expected a number in [0, 5], not \"soon\""},
        ValueCase{"unknown_effect", Values({{"delay", Number(1)}, {"strike", Name("FxBoom")}}),
                  kAt + "strike: expected an effect template of data/pickups.json, not \"FxBoom\""},
        ValueCase{"trail_is_no_effect", Values({{"delay", Number(1)}, {"strike", Name("PhotonTrail")}}),
                  kAt + "strike: expected an effect template of data/pickups.json, not \"PhotonTrail\""},
        ValueCase{"unknown_template", Values({{"delay", Number(1)}, {"trail", Name("Comet")}}),
                  kAt + "trail: expected a template of data/pickups.json, not \"Comet\""},
        ValueCase{"unknown_clip", Values({{"delay", Number(1)}, {"zap", Name("bzzt")}}),
                  kAt + "zap: expected a clip of sounds/, not \"bzzt\""},
        ValueCase{"unknown_sprite", Values({{"delay", Number(1)}, {"beam", Name("ray")}}),
                  kAt + "beam: expected a sprite of the art catalogue (a file in sprites/), not \"ray\""},
        ValueCase{"number_for_a_name", Values({{"delay", Number(1)}, {"beam", Number(3)}}),
                  kAt + "beam: expected a sprite of the art catalogue (a file in sprites/)"},
        ValueCase{"unknown_ease", Values({{"delay", Number(1)}, {"curve", Name("Wobbly")}}),
                  kAt + "curve: expected an easing name such as \"OutQuad\", not \"Wobbly\""},
        ValueCase{"unknown_key", Values({{"delay", Number(1)}, {"colour", Name("red")}}),
                  kAt + "colour: expected a value Thunder takes (delay, strike, trail, zap, beam, curve)"}),
    [](const auto& param) { return param.param.name; });

// Walks both tables, so a class added later is covered without a change here.
TEST(WeaponClassTable, EveryClassOnceAndFactoriesForAll) {
  for (const WeaponClassInfo& info : WeaponClasses()) {
    // Compares addresses, not names. If two entries shared a name, the lookup could return only
    // one of them and the other would fail.
    EXPECT_EQ(FindWeaponClass(info.name), &info) << info.name;
    // An entry without a factory would be found by name and yet could not add its component.
    EXPECT_NE(info.add, nullptr) << info.name;
  }
  for (const BulletClassInfo& info : BulletClasses()) {
    // The same uniqueness check for projectile classes, which have a table and a lookup of their
    // own.
    EXPECT_EQ(FindBulletClass(info.name), &info) << info.name;
    EXPECT_NE(info.add, nullptr) << info.name;
  }
  // An unknown name gives null and not some default class, so a caller has to test the result.
  EXPECT_EQ(FindWeaponClass("Railgun"), nullptr);
}

}  // namespace
}  // namespace gorvo
