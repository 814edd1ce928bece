/*
 * Turns JSON text into a layer table in two stages. The first reads the structure and checks the
 * names; the second resolves the collision lists against a table built from those names. Both
 * stages add to one JsonErrors, so a failure can report several mistakes together, but the second
 * runs only when the first found none.
 */
#include "engine/physics/PhysicsLayersLoader.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Escape.h"
#include "engine/data/JsonReader.h"
#include "engine/data/TableLoader.h"

namespace gorvo::engine {

namespace {

std::string PointerTo(std::string_view parent, std::string_view token) {
  std::string pointer(parent);
  AppendPointerToken(pointer, token);
  return pointer;
}

// Refuses what the PhysicsLayers constructor would drop, so in an accepted document each layer's
// index equals its position in the list.
void CheckNames(const std::vector<std::string>& names, JsonErrors& errors) {
  if (names.empty()) errors.Add("/layers", "expected at least one layer name");
  if (names.size() > static_cast<size_t>(PhysicsLayers::kMaxLayers))
    errors.Add("/layers", fmt::format("expected at most {} layers", PhysicsLayers::kMaxLayers));
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string at = PointerTo("/layers", std::to_string(i));
    // Only the names before i are searched, so the first use of a name passes and the repeat is
    // reported: ["A", "B", "A"] gives one error, at /layers/2.
    if (names[i].empty())
      errors.Add(at, "expected a non-empty layer name");
    else if (std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(i), names[i]) !=
             names.begin() + static_cast<std::ptrdiff_t>(i))
      errors.Add(at, fmt::format("expected a layer name not listed before, not {} again", Quoted(names[i])));
  }
}

void ApplyCollisions(const std::map<std::string, std::vector<std::string>>& collisions, PhysicsLayers& table,
                     JsonErrors& errors) {
  // The map iterates in key order, so errors come sorted by layer name, not in document order.
  for (const auto& [name, partners] : collisions) {
    const std::string at = PointerTo("/collisions", name);
    const int layer = table.NameToLayer(name);
    if (layer < 0) {
      errors.Add(at, fmt::format("expected a key that is a layer named in /layers, not {}", Quoted(name)));
      continue;
    }
    for (size_t i = 0; i < partners.size(); ++i) {
      const int other = table.NameToLayer(partners[i]);
      // Repeats are refused within one list only. Two layers may each list the other, since the
      // second SetCollision just sets the same two bits again.
      const auto before = partners.begin() + static_cast<std::ptrdiff_t>(i);
      if (other < 0)
        errors.Add(PointerTo(at, std::to_string(i)),
                   fmt::format("expected a layer named in /layers, not {}", Quoted(partners[i])));
      else if (std::find(partners.begin(), before, partners[i]) != before)
        errors.Add(PointerTo(at, std::to_string(i)), fmt::format("expected {} only once", Quoted(partners[i])));
      else
        table.SetCollision(layer, other, true);
    }
  }
}

}  // namespace

Result<PhysicsLayers> ParsePhysicsLayers(std::string_view text, std::string_view source) {
  Result<Json> parsed = ParseStrictJson(text, {kTableMaxBytes, 8});
  if (!parsed) return Failure{LocatedMessage(source, {}, parsed.error())};
  JsonErrors errors(std::string(source), UnknownKeys::Refuse);
  JsonReader root(parsed.value(), errors);
  std::vector<std::string> names;
  std::map<std::string, std::vector<std::string>> collisions;
  const bool haveNames = root.Required("layers", names);
  root.Required("collisions", collisions);
  root.CheckUnknownKeys();
  // Skipped when the names could not be read, or an empty vector would add a second, misleading
  // error.
  if (haveNames) CheckNames(names, errors);
  // Must come before the table is built: dropped names would shift the indices and make collision
  // entries fail for mistakes already reported.
  if (!errors.empty()) return Failure{errors.Joined()};

  PhysicsLayers table(names);
  ApplyCollisions(collisions, table, errors);
  if (!errors.empty()) return Failure{errors.Joined()};
  return table;
}

Result<PhysicsLayers> LoadPhysicsLayers(const std::filesystem::path& assetsDir, std::string_view relativePath) {
  Result<std::string> text = ReadTextFile(assetsDir / relativePath, kTableMaxBytes);
  if (!text) return Failure{LocatedMessage(relativePath, {}, text.error())};
  return ParsePhysicsLayers(text.value(), relativePath);
}

}  // namespace gorvo::engine
