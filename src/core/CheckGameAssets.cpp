#include "core/CheckGameAssets.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include "core/GameAssets.h"

namespace gorvo {

int CheckGameAssets(const std::filesystem::path& assetsDir, std::ostream& out, std::ostream& err) {
  engine::Result<GameAssets> assets = LoadGameAssets(assetsDir);
  if (!assets) {
    fmt::print(err, "{}\n", assets.error());
    return 1;
  }
  fmt::print(out, "assets ok: {} tables, {} sounds\n", GameAssets::kTableCount, assets->clips.entries().size());
  DataWave& waves = assets->tables.dataWave;
  if (waves.waveInput > 0) {
    waves.TryGetConfig();
    const WaveConfig& day = *waves.testConfig;
    fmt::print(out, "day {}: waveTime {}, coinWin {}, hpMul {}, dmgMul {}, dogTagDrop {}, maxEnemyPack {}\n", day.wave,
               day.waveTime, day.coinWin, day.hpMul, day.dmgMul, day.dogTagDrop, day.maxEnemyPack);
  }
  return 0;
}

}  // namespace gorvo
