/*
 * Reads battle scenarios from JSON files in the assets folder and refuses those that do not fit
 * the game's tables and battlefield. LoadScenario works in two passes: the ReadJson functions
 * check shape and ranges field by field, then CheckAgainstAssets compares a cleanly read scenario
 * with the layout and the data tables. The second pass relies on the first, for instance on caster
 * indexes not being negative. It gathers its problems with the JSON path of each value, so one
 * load can report several, and LoadScenarios gathers errors across files in the same way.
 */
#include "core/Scenario.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <system_error>
#include <utility>

#include "core/common/Constant.h"
#include "data/CrossTableChecks.h"
#include "data/DataManager.h"
#include "data/TableReading.h"
#include "engine/data/JsonReader.h"
#include "engine/data/TableLoader.h"
#include "presentation/BattlefieldLayout.h"

namespace gorvo {
namespace {

using engine::JsonReader;

constexpr std::string_view kExtension = ".json";
constexpr size_t kHands = Constant::MAX_HAND_ACTIVE;

// Points are [x, y] arrays.
void ReadPoint(JsonReader& r, std::string_view key, engine::Vec2& out) {
  std::array<float, 2> xy{};
  // The output is written only after a clean read, so a bad or missing point leaves the default in
  // place.
  if (r.Required(key, xy, range::Position())) out = {xy[0], xy[1]};
}

std::string Describe(const LayoutBox& box) {
  return fmt::format("x {}..{}, y {}..{}", box.Min().x, box.Max().x, box.Min().y, box.Max().y);
}

void CheckZones(const Scenario& s, const std::string& file, const DataEnemyParts& parts, const LayoutBox& map,
                const std::string& inMap, TableErrors& errors) {
  for (size_t i = 0; i < s.zones.size(); ++i) {
    const ScenarioZone& z = s.zones[i];
    const auto at = [i](std::string_view key) { return JsonPointer("", {"zones", std::to_string(i), key}); };
    if (!parts.zones.contains(z.templateKey))
      errors.Expected(file, at("template"),
                      fmt::format("a zone of {} /zones, not {}", DataEnemyParts::kFile, Quoted(z.templateKey)));
    // The order of these tests matters: enemies is indexed only once the caster is known to be in
    // range. With 3 enemies, casters 0 to 2 pass. A zone at 2 seconds whose caster arrives at 5 is
    // refused; equal times are accepted.
    if (s.enemies.empty())
      errors.Expected(file, at("caster"), "an entry of /enemies, which has none");
    else if (z.caster >= static_cast<int>(s.enemies.size()))
      errors.Expected(file, at("caster"), fmt::format("an entry of /enemies (0 to {})", s.enemies.size() - 1));
    else if (z.after < s.enemies[static_cast<size_t>(z.caster)].after)
      errors.Expected(file, at("after"), "a time when its caster is on the field");
    if (!map.Contains(z.at)) errors.Expected(file, at("at"), inMap);
  }
}

// The rules against the battlefield and the roster, for a scenario that read cleanly.
void CheckAgainstAssets(const Scenario& s, const std::string& file, const BattlefieldLayout& layout,
                        const DataTables& tables, TableErrors& errors) {
  const std::string inMap = fmt::format("a point inside mapBox ({})", Describe(layout.mapBox));
  std::vector<NameUse> kinds;
  for (size_t i = 0; i < s.enemies.size(); ++i) {
    const ScenarioEnemy& e = s.enemies[i];
    // Kinds are gathered with their paths and checked together after the loop; a position is
    // checked only if the file gave one.
    kinds.push_back({JsonPointer("", {"enemies", std::to_string(i), "kind"}), e.kind});
    if (e.placed && !layout.mapBox.Contains(e.at))
      errors.Expected(file, JsonPointer("", {"enemies", std::to_string(i), "at"}), inMap);
  }
  errors.CheckNames(file, kinds, EnemyKinds(tables), fmt::format("an enemy kind of {}", DataEnemy::kFile));
  CheckZones(s, file, tables.dataEnemyParts, layout.mapBox, inMap, errors);
  if (s.player.placed && !layout.mapBox.Contains(s.player.at)) errors.Expected(file, "/player/at", inMap);
  const int ranks = tables.dataWeapon.Count();
  // A rank equal to the table's count is the highest allowed, and 0 passes as an empty hand. A
  // list with more ranks than hands was already refused while reading.
  for (size_t i = 0; i < s.player.weapons.size(); ++i)
    if (s.player.weapons[i] > ranks)
      errors.Expected(file, JsonPointer("", {"player", "weapons", std::to_string(i)}),
                      fmt::format("a rank of {} (1 to {}) or 0 for an empty hand", DataWeapon::kFile, ranks));
  if (s.camera.fixed && !layout.mapBox.Contains(s.camera.center)) errors.Expected(file, "/camera/center", inMap);
  if (s.barriers > static_cast<int>(layout.lstBarrier.size()))
    errors.Expected(file, "/barriers",
                    fmt::format("at most the {} barriers of {}", layout.lstBarrier.size(), BattlefieldLayout::kFile));
  // Slots are numbered from 1, unlike list positions: with 4 slots in the layout the keys 1 to 4
  // pass and 0 is refused.
  for (const auto& [slot, tower] : s.towers)
    if (slot < 1 || slot > static_cast<int>(layout.lstTowerSlot.size()))
      errors.Expected(file, JsonPointer("", {"towers", std::to_string(slot)}),
                      fmt::format("a slot number of {} /lstTowerSlot, 1 to {}", BattlefieldLayout::kFile,
                                  layout.lstTowerSlot.size()));
  if (s.traps > static_cast<int>(layout.lstTrap.size()))
    errors.Expected(file, "/traps",
                    fmt::format("at most the {} traps of {}", layout.lstTrap.size(), BattlefieldLayout::kFile));
}

}  // namespace

void ReadJson(JsonReader& r, ScenarioEnemy& e) {
  // The emptiness test runs only when the read succeeded, so a missing kind gets one message, not
  // two.
  if (r.Required("kind", e.kind) && e.kind.empty()) r.ExpectedAt("kind", "an enemy kind, not empty");
  // Records whether the file gives a position, which tells an omitted one from an enemy put at the
  // origin.
  e.placed = r.Has("at");
  ReadVec2(r, "at", e.at, range::Position());
  r.Field("count", e.count, engine::Between(1, range::kMaxCount));
  r.Field("after", e.after, range::SecondsOrNone());
  r.Field("dieAfter", e.dieAfter, range::SecondsOrNone());
}

void ReadJson(JsonReader& r, ScenarioPlayer& player) {
  // Reached when the scenario has a player object, so its presence alone marks the player as
  // placed; the position is then required.
  player.placed = true;
  ReadPoint(r, "at", player.at);
  if (r.Field("weapons", player.weapons, engine::Between(0, range::kMaxCount)) && player.weapons.size() > kHands)
    r.ExpectedAt("weapons", fmt::format("at most {} ranks, one per hand", kHands));
}

void ReadJson(JsonReader& r, ScenarioTower& t) {
  if (r.Required("kind", t.kind) && t.kind == ETowerType::None) r.ExpectedAt("kind", "a tower type, not None");
  r.Field("level", t.level, engine::Between(1, range::kMaxCount));
}

void ReadJson(JsonReader& r, ScenarioCamera& camera) {
  camera.fixed = true;
  ReadPoint(r, "center", camera.center);
  r.Required("camSize", camera.camSize, range::Length());
}

void ReadJson(JsonReader& r, ScenarioZone& z) {
  r.Required("template", z.templateKey);
  r.Required("caster", z.caster, engine::Between(0, range::kMaxCount));
  ReadPoint(r, "at", z.at);
  r.Field("after", z.after, range::SecondsOrNone());
  r.Field("delay", z.delay, range::Seconds());
  r.Field("damage", z.damage, engine::Between(0, range::kMaxHitPoints));
  r.Field("size", z.size, range::Factor());
  r.Field("angle", z.angle, range::Angle());
  r.Field("every", z.every, range::SecondsOrNone());
}

void ReadJson(JsonReader& r, Scenario& s) {
  if (r.Required("description", s.description) && s.description.empty())
    r.ExpectedAt("description", "a line saying what the scenario shows, not empty");
  r.Required("day", s.day, range::Day());
  // Keys read with Field may be left out and then keep the defaults of Scenario; description, day
  // and enemies must be present.
  r.Field("runDay", s.runDay);
  r.Required("enemies", s.enemies);
  r.Field("zones", s.zones);
  r.Field("player", s.player);
  r.Field("barriers", s.barriers, engine::Between(0, range::kMaxCount));
  r.Field("traps", s.traps, engine::Between(0, range::kMaxCount));
  r.Field("towers", s.towers);
  r.Field("camera", s.camera);
}

std::vector<std::string> ScenarioNames(const std::filesystem::path& assetsDir) {
  std::vector<std::string> names;
  std::error_code ec;
  // A missing folder sets ec and gives an empty range, so the result is an empty list.
  for (const auto& entry : std::filesystem::directory_iterator(assetsDir / Scenario::kFolder, ec))
    if (entry.is_regular_file(ec) && entry.path().extension() == kExtension)
      names.push_back(entry.path().stem().string());
  // Directory order is unspecified, so sorting keeps the lists and messages the same on each
  // machine.
  std::ranges::sort(names);
  return names;
}

engine::Result<Scenario> LoadScenario(const std::filesystem::path& assetsDir, std::string_view name,
                                      const BattlefieldLayout& layout, const DataTables& tables) {
  const std::vector<std::string> names = ScenarioNames(assetsDir);
  // The name must equal the stem of a listed file, so a name with a folder part is turned down
  // before a path is built from it.
  if (std::ranges::find(names, name) == names.end())
    return engine::Failure{fmt::format("{}: no scenario {} (there are: {})", Scenario::kFolder, Quoted(name),
                                       names.empty() ? "none" : fmt::format("{}", fmt::join(names, ", ")))};
  const std::string file = fmt::format("{}/{}{}", Scenario::kFolder, name, kExtension);
  engine::JsonReadOptions options = engine::TableReadOptions();
  options.unknownKeys = engine::UnknownKeys::Refuse;  // a misspelt key would stage something else
  engine::Result<Scenario> scenario = engine::LoadJsonTable<Scenario>(assetsDir, file, options);
  if (!scenario) return scenario;
  // Set from the file name, as ReadJson takes no name from the JSON.
  scenario->name = std::string(name);
  TableErrors errors;
  CheckAgainstAssets(scenario.value(), file, layout, tables, errors);
  if (!errors.empty()) return engine::Failure{errors.Joined()};
  return scenario;
}

engine::Result<std::vector<Scenario>> LoadScenarios(const std::filesystem::path& assetsDir,
                                                    const BattlefieldLayout& layout, const DataTables& tables) {
  std::vector<Scenario> scenarios;
  TableErrors errors;
  for (const std::string& name : ScenarioNames(assetsDir)) {
    // One failing file does not stop the loop, so the error covers all failing files at once; but
    // then no scenario is returned, not even those that loaded. An empty folder gives an empty
    // list and no error.
    engine::Result<Scenario> scenario = LoadScenario(assetsDir, name, layout, tables);
    if (scenario)
      scenarios.push_back(std::move(scenario).value());
    else
      errors.Add(scenario.error());
  }
  if (!errors.empty()) return engine::Failure{errors.Joined()};
  return scenarios;
}

}  // namespace gorvo
