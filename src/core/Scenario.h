#pragma once

// A staged situation to look at: a file of assets/scenarios/ names a day, the enemies to put on
// the field (when and where), and optional player, building and camera settings. `gorvo
// --scenario NAME` plays one on a battle scene, in a window or headless with a screenshot;
// benchmarks build on them. A scenario never touches the player's profile.
//
//   {"description": "...", "day": 28, "runDay": true,
//    "enemies": [{"kind": "Walker", "count": 12},                 // at random points of the spawn box
//                {"kind": "Brute", "at": [2, 4]},                  // one, there
//                {"kind": "Runner", "at": [-3, 6], "count": 5,    // a pack scattered around the point
//                 "after": 2.5, "dieAfter": 4}],                   // 2.5 s in; each dies 4 s after it came
//    "zones": [{"template": "ZoneCircle", "caster": 1, "at": [0, -6], // the Brute casts a telegraphed
//               "after": 1, "delay": 1.5, "damage": 10, "every": 3}], // strike there, every 3 s
//    "player": {"at": [0, 2], "weapons": [21, 19, 17, 0, 9, 1]}, "barriers": 1, "traps": 2,
//    "towers": {"1": {"kind": "Gun_Tower", "level": 3}},              // owned at that level, on slot 1
//    "camera": {"center": [0, 0], "camSize": 12}}

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/ETowerType.h"
#include "engine/base/Vector.h"
#include "engine/data/Result.h"

namespace gorvo::engine {
class JsonReader;
}

namespace gorvo {

struct BattlefieldLayout;
struct DataTables;

struct ScenarioEnemy {
  std::string kind;       // an enemy kind, never empty
  bool placed = false;    // "at" was given
  engine::Vec2 at;        // inside the map
  int count = 1;          // in [1, 1000]
  float after = 0.0f;     // seconds from the start of the day, in [0, 600]
  float dieAfter = 0.0f;  // > 0: each of them dies (as a kill would) this long after it came
};

// A telegraphed strike an enemy of the scenario casts, as a skill would.
struct ScenarioZone {
  std::string templateKey;  // "template": a zone of data/enemy_parts.json
  int caster = 0;           // the entry of `enemies` whose first enemy casts it
  engine::Vec2 at;          // inside the map
  float after = 0.0f;       // seconds from the start, in [0, 600]; not before the caster comes
  float delay = 1.0f;       // seconds of telegraph before the strike, in (0, 600]
  float damage = 0.0f;      // the strike's, in [0, 1000000]
  float size = 1.0f;        // the template's shape times this, in (0, 1000]
  float angle = 0.0f;       // degrees, in [-360, 360]
  float every = 0.0f;       // > 0: cast again this often while the caster lives
};

struct ScenarioPlayer {
  bool placed = false;       // "player" was given
  engine::Vec2 at;           // inside the map; the layout's playerStart when not placed
  std::vector<int> weapons;  // the rank each hand holds, in hand order (at most six; 0 leaves one empty)
};

// A tower the run owns at `level` and has placed on the slot of its key.
struct ScenarioTower {
  ETowerType kind = ETowerType::None;  // never None
  int level = 1;                       // in [1, 1000]
};

struct ScenarioCamera {
  bool fixed = false;    // "camera" was given: the camera stays put instead of following the player
  engine::Vec2 center;   // inside the map
  float camSize = 8.0f;  // orthographic half-height, world units
};

struct Scenario {
  static constexpr std::string_view kFolder = "scenarios";  // under the assets folder

  std::string name;  // the file stem
  std::string description;
  int day = 1;
  bool runDay = false;  // the day's own packs come as in play, besides `enemies`
  std::vector<ScenarioEnemy> enemies;
  std::vector<ScenarioZone> zones;
  ScenarioPlayer player;
  int barriers = -1;                    // barriers standing, at most the layout's; -1: every one
  int traps = 0;                        // traps striking, the first of the layout's; at most its count
  std::map<int, ScenarioTower> towers;  // by slot number, 1 ... the layout's slots
  ScenarioCamera camera;
};

void ReadJson(engine::JsonReader& r, Scenario& scenario);

// The stems of assets/scenarios/*.json, sorted; empty without the folder.
std::vector<std::string> ScenarioNames(const std::filesystem::path& assetsDir);

// Reads and checks assets/scenarios/NAME.json: the strict reader (an unknown key is refused),
// then the points against the layout's map, the barrier and trap counts against the layout's, the kinds
// against the roster and the zones against the enemy parts of `tables`, each zone's caster
// against the entries. Every refusal names the file and the JSON path
// ("scenarios/horde.json: /enemies/2/kind: expected an enemy kind ..."); a name with no file
// says which names there are. Never throws.
engine::Result<Scenario> LoadScenario(const std::filesystem::path& assetsDir, std::string_view name,
                                      const BattlefieldLayout& layout, const DataTables& tables);

// Every scenario of the folder, loaded as LoadScenario does; all the refusals, one per line.
engine::Result<std::vector<Scenario>> LoadScenarios(const std::filesystem::path& assetsDir,
                                                    const BattlefieldLayout& layout, const DataTables& tables);

}  // namespace gorvo
