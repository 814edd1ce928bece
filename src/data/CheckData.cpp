/*
 * Loads the data tables, prints either the loader's message or a short summary, and turns the
 * outcome into an exit code. A positive waveInput in the wave table adds a line with that day's
 * settings.
 */
#include "data/CheckData.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <iostream>

#include "data/DataManager.h"

namespace gorvo {

int CheckData(const std::filesystem::path& assetsDir, std::ostream& out, std::ostream& err) {
  engine::Result<DataTables> tables = DataManager::LoadTables(assetsDir);
  if (!tables) {
    fmt::print(err, "{}\n", tables.error());
    return 1;
  }
  fmt::print(out, "data ok: {} tables\n", DataTables::kTableCount);
  DataWave& waves = tables->dataWave;
  if (waves.waveInput > 0) {
    // Has to run before testConfig is read below.
    waves.TryGetConfig();
    const WaveConfig& day = *waves.testConfig;
    fmt::print(out, "day {}: waveTime {}, coinWin {}, hpMul {}, dmgMul {}, dogTagDrop {}, maxEnemyPack {}\n", day.wave,
               day.waveTime, day.coinWin, day.hpMul, day.dmgMul, day.dogTagDrop, day.maxEnemyPack);
  }
  return 0;
}

int CheckData(const std::filesystem::path& assetsDir) { return CheckData(assetsDir, std::cout, std::cerr); }

}  // namespace gorvo
