#include "core/Scenario.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <system_error>
#include <utility>

#include "data/TableReading.h"
#include "engine/data/JsonReader.h"
#include "engine/data/TableLoader.h"
#include "presentation/BattlefieldLayout.h"

namespace gorvo {
namespace {

using engine::JsonReader;

constexpr std::string_view kExtension = ".json";

std::string Describe(const LayoutBox& box) {
  return fmt::format("x {}..{}, y {}..{}", box.Min().x, box.Max().x, box.Min().y, box.Max().y);
}

// The rules against the battlefield and the roster, for a scenario that read cleanly.
void CheckAgainstLayout(const Scenario& s, const std::string& file, const BattlefieldLayout& layout,
                        const NameLookup& enemyKinds, TableErrors& errors) {
  const std::string inMap = fmt::format("a point inside mapBox ({})", Describe(layout.mapBox));
  std::vector<NameUse> kinds;
  for (size_t i = 0; i < s.enemies.size(); ++i) {
    const ScenarioEnemy& e = s.enemies[i];
    kinds.push_back({JsonPointer("", {"enemies", std::to_string(i), "kind"}), e.kind});
    if (e.placed && !layout.mapBox.Contains(e.at))
      errors.Expected(file, JsonPointer("", {"enemies", std::to_string(i), "at"}), inMap);
  }
  errors.CheckNames(file, kinds, enemyKinds, "an enemy kind of the roster");
  if (s.player.placed && !layout.mapBox.Contains(s.player.at)) errors.Expected(file, "/player/at", inMap);
  if (s.camera.fixed && !layout.mapBox.Contains(s.camera.center)) errors.Expected(file, "/camera/center", inMap);
  if (s.barriers > static_cast<int>(layout.lstBarrier.size()))
    errors.Expected(file, "/barriers",
                    fmt::format("at most the {} barriers of {}", layout.lstBarrier.size(), BattlefieldLayout::kFile));
}

}  // namespace

void ReadJson(JsonReader& r, ScenarioEnemy& e) {
  if (r.Required("kind", e.kind) && e.kind.empty()) r.ExpectedAt("kind", "an enemy kind, not empty");
  e.placed = r.Has("at");
  ReadVec2(r, "at", e.at, range::Position());
  r.Field("count", e.count, engine::Between(1, range::kMaxCount));
  r.Field("after", e.after, range::SecondsOrNone());
  r.Field("dieAfter", e.dieAfter, range::SecondsOrNone());
}

// Points are [x, y] arrays.
void ReadPoint(JsonReader& r, std::string_view key, engine::Vec2& out) {
  std::array<float, 2> xy{};
  if (r.Required(key, xy, range::Position())) out = {xy[0], xy[1]};
}

void ReadJson(JsonReader& r, ScenarioPlayer& player) {
  player.placed = true;
  ReadPoint(r, "at", player.at);
}

void ReadJson(JsonReader& r, ScenarioCamera& camera) {
  camera.fixed = true;
  ReadPoint(r, "center", camera.center);
  r.Required("camSize", camera.camSize, range::Length());
}

void ReadJson(JsonReader& r, Scenario& s) {
  if (r.Required("description", s.description) && s.description.empty())
    r.ExpectedAt("description", "a line saying what the scenario shows, not empty");
  r.Required("day", s.day, range::Day());
  r.Field("runDay", s.runDay);
  r.Required("enemies", s.enemies);
  r.Field("player", s.player);
  r.Field("barriers", s.barriers, engine::Between(0, range::kMaxCount));
  r.Field("camera", s.camera);
}

std::vector<std::string> ScenarioNames(const std::filesystem::path& assetsDir) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(assetsDir / Scenario::kFolder, ec))
    if (entry.is_regular_file(ec) && entry.path().extension() == kExtension)
      names.push_back(entry.path().stem().string());
  std::ranges::sort(names);
  return names;
}

engine::Result<Scenario> LoadScenario(const std::filesystem::path& assetsDir, std::string_view name,
                                      const BattlefieldLayout& layout, const NameLookup& enemyKinds) {
  const std::vector<std::string> names = ScenarioNames(assetsDir);
  if (std::ranges::find(names, name) == names.end())
    return engine::Failure{fmt::format("{}: no scenario {} (there are: {})", Scenario::kFolder, Quoted(name),
                                       names.empty() ? "none" : fmt::format("{}", fmt::join(names, ", ")))};
  const std::string file = fmt::format("{}/{}{}", Scenario::kFolder, name, kExtension);
  engine::JsonReadOptions options = engine::TableReadOptions();
  options.unknownKeys = engine::UnknownKeys::Refuse;  // a misspelt key would stage something else
  engine::Result<Scenario> scenario = engine::LoadJsonTable<Scenario>(assetsDir, file, options);
  if (!scenario) return scenario;
  scenario->name = std::string(name);
  TableErrors errors;
  CheckAgainstLayout(scenario.value(), file, layout, enemyKinds, errors);
  if (!errors.empty()) return engine::Failure{errors.Joined()};
  return scenario;
}

engine::Result<std::vector<Scenario>> LoadScenarios(const std::filesystem::path& assetsDir,
                                                    const BattlefieldLayout& layout, const NameLookup& enemyKinds) {
  std::vector<Scenario> scenarios;
  TableErrors errors;
  for (const std::string& name : ScenarioNames(assetsDir)) {
    engine::Result<Scenario> scenario = LoadScenario(assetsDir, name, layout, enemyKinds);
    if (scenario)
      scenarios.push_back(std::move(scenario).value());
    else
      errors.Add(scenario.error());
  }
  if (!errors.empty()) return engine::Failure{errors.Joined()};
  return scenarios;
}

}  // namespace gorvo
