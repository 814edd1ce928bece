/*
 * Two command-line reports share one loader, so they refuse the same data. Assets load first
 * because the scenarios are read against their layout and tables, and a failure there ends the
 * load before any scenario is read. Errors go to err with exit code 1, results to out with 0.
 */
#include "core/CheckGameAssets.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <vector>

#include "core/GameAssets.h"
#include "core/Scenario.h"
#include "data/CrossTableChecks.h"

namespace gorvo {
namespace {

struct CheckedAssets {
  GameAssets assets;
  std::vector<Scenario> scenarios;
};

engine::Result<CheckedAssets> LoadChecked(const std::filesystem::path& assetsDir) {
  engine::Result<GameAssets> assets = LoadGameAssets(assetsDir);
  if (!assets) return engine::Failure{assets.error()};
  engine::Result<std::vector<Scenario>> scenarios = LoadScenarios(assetsDir, assets->layout, assets->tables);
  if (!scenarios) return engine::Failure{scenarios.error()};
  return CheckedAssets{std::move(assets).value(), std::move(scenarios).value()};
}

}  // namespace

int CheckGameAssets(const std::filesystem::path& assetsDir, std::ostream& out, std::ostream& err) {
  engine::Result<CheckedAssets> checked = LoadChecked(assetsDir);
  if (!checked) {
    fmt::print(err, "{}\n", checked.error());
    return 1;
  }
  GameAssets& assets = checked->assets;
  fmt::print(out, "assets ok: {} tables, {} sounds, {} scenarios\n", GameAssets::kTableCount,
             assets.clips.entries().size(), checked->scenarios.size());
  // A non-const reference, because TryGetConfig is called on the table itself and testConfig is
  // then read from it.
  DataWave& waves = assets.tables.dataWave;
  // Zero or a negative number asks for no day, and the second line is left out.
  if (waves.waveInput > 0) {
    waves.TryGetConfig();
    const WaveConfig& day = *waves.testConfig;
    fmt::print(out, "day {}: waveTime {}, coinWin {}, hpMul {}, dmgMul {}, dogTagDrop {}, maxEnemyPack {}\n", day.wave,
               day.waveTime, day.coinWin, day.hpMul, day.dmgMul, day.dogTagDrop, day.maxEnemyPack);
  }
  return 0;
}

int ListScenarios(const std::filesystem::path& assetsDir, std::ostream& out, std::ostream& err) {
  engine::Result<CheckedAssets> checked = LoadChecked(assetsDir);
  if (!checked) {
    fmt::print(err, "{}\n", checked.error());
    return 1;
  }
  // Names are padded to 12 columns, so a 5-letter name gets 7 extra spaces; a longer one is not
  // cut but pushes its description to the right.
  for (const Scenario& s : checked->scenarios) fmt::print(out, "{:<12} {}\n", s.name, s.description);
  return 0;
}

}  // namespace gorvo
