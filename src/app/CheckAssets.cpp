#include "app/CheckAssets.h"

#include <cstdio>
#include <string>

#include "data/CheckData.h"
#include "data/DataManager.h"
#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/synth/ClipBank.h"
#include "engine/physics/PhysicsLayersLoader.h"
#include "pickups/PickupTemplateData.h"
#include "presentation/BattlefieldLayout.h"
#include "presentation/SoundTable.h"
#include "presentation/WeatherData.h"

namespace gorvo::app {
namespace {

template <typename T>
bool Report(const engine::Result<T>& result, const char* what) {
  if (!result) {
    std::fprintf(stderr, "%s\n", result.error().c_str());
    return false;
  }
  std::printf("%s ok\n", what);
  return true;
}

}  // namespace

int CheckAssets(const std::filesystem::path& assetsDir) {
  // Every group is checked, so one run lists every broken file.
  bool ok = CheckData(assetsDir) == 0;
  if (engine::Result<DataTables> tables = DataManager::LoadTables(assetsDir))  // else CheckData has said why
    ok &= Report(LoadCheckedPickupTemplateTable(assetsDir, tables.value().dataSprite), "data/pickups.json");
  ok &= Report(LoadBattlefieldLayout(assetsDir), "data/scene.json");
  ok &= Report(LoadWeatherData(assetsDir), "data/weather.json");
  ok &= Report(engine::LoadPhysicsLayers(assetsDir), "data/physics.json");
  engine::Result<engine::ClipBank> bank = engine::LoadClipBank(assetsDir);
  if (Report(bank, "sounds")) {
    engine::AudioClipRegistry clips;  // a scratch registry: checking touches nothing global
    engine::RegisterClips(bank.value(), clips);
    ok &= Report(LoadSoundTable(assetsDir, clips), "data/sounds.json");
  } else {
    ok = false;
  }
  return ok ? 0 : 1;
}

}  // namespace gorvo::app
