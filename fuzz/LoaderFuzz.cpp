// The save records and every authored table, one binary each: GORVO_FUZZ_LOADER names the
// entry of kLoaders this binary feeds, and each entry calls the reader the game uses on the
// text (the localisation loader reads only files, so it gets one). A refusal must name its
// file. Round trip for the records: a record read is written, read back to the same record, and
// written again to the same bytes (the tables have no writer). A sound that loads renders to
// the length it reports.

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "core/records/DataPlayer.h"
#include "core/records/IngameData.h"
#include "data/DataCost.h"
#include "data/DataShopEndWave.h"
#include "data/DataSpawn.h"
#include "data/DataSprite.h"
#include "data/DataTower.h"
#include "data/DataWave.h"
#include "data/DataWeapon.h"
#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/synth/ClipBank.h"
#include "engine/base/Localization.h"
#include "engine/data/LocalizationLoader.h"
#include "engine/data/TableLoader.h"
#include "engine/physics/PhysicsLayersLoader.h"
#include "data/PickupTemplateData.h"
#include "presentation/BattlefieldLayout.h"
#include "presentation/SoundTable.h"
#include "presentation/WeatherData.h"

namespace gorvo::fuzz {
namespace {

using engine::Result;

const std::filesystem::path kAssets = GORVO_ASSETS_DIR;

template <typename T>
Result<void> Outcome(const Result<T>& loaded) {
  if (loaded) return {};
  return engine::Failure{loaded.error()};
}

template <typename T, Result<T> (*Read)(std::string_view, std::string_view), std::string (*Write)(const T&)>
Result<void> RoundTrip(std::string_view text, std::string_view file) {
  Result<T> first = Read(text, file);
  if (!first) return engine::Failure{first.error()};
  const std::string written = Write(first.value());
  Result<T> second = Read(written, file);
  Check(second.ok(), "a written record is refused: " + (second ? std::string() : second.error()));
  Check(second.value() == first.value(), "a written record reads back as another record");
  Check(Write(second.value()) == written, "writing a record is not stable");
  return {};
}

template <typename T>
Result<void> ReadTable(std::string_view text, std::string_view file) {
  return Outcome(engine::ReadJsonDocument<T>(text, file, engine::TableReadOptions()));
}

// Loaded: fits the authored sprite catalogue, as the game checks it.
Result<void> ReadPickups(std::string_view text, std::string_view file) {
  static const Result<DataSprite> catalogue = engine::LoadJsonTable<DataSprite>(kAssets, "data/sprites.json");
  Check(catalogue.ok(), "the authored sprite catalogue does not load");
  Result<PickupTemplateTable> table =
      engine::ReadJsonDocument<PickupTemplateTable>(text, file, engine::TableReadOptions());
  if (!table) return engine::Failure{table.error()};
  return CheckCatalogueTemplates(table.value(), catalogue.value());
}

// Checked against the authored clips.
Result<void> ReadSounds(std::string_view text, std::string_view file) {
  static const engine::AudioClipRegistry clips = [] {
    Result<engine::ClipBank> bank = engine::LoadClipBank(kAssets);
    Check(bank.ok(), "the authored sounds do not load");
    engine::AudioClipRegistry registry;
    engine::RegisterClips(bank.value(), registry);
    return registry;
  }();
  return Outcome(ReadSoundTable(text, file, clips));
}

// Short sounds only: a long one renders the same code for longer.
template <typename Sound>
void CheckRenders(const Sound& sound) {
  if (sound.Frames() > engine::kSynthSampleRate / 2) return;
  const engine::Pcm pcm = sound.Render();
  Check(pcm.channels == sound.channels && pcm.frames() == sound.Frames(), "a sound renders to another length");
}

template <typename Sound, Result<Sound> (*Read)(std::string_view, std::string_view)>
Result<void> ReadSound(std::string_view text, std::string_view file) {
  Result<Sound> sound = Read(text, file);
  if (sound) CheckRenders(sound.value());
  return Outcome(sound);
}

Result<void> ReadLocalization(std::string_view text, std::string_view file) {
  WriteScratchFile(file, text);
  engine::Localization localization;
  return engine::LoadLocalization(localization, ScratchDir(), "fuzz");
}

struct Loader {
  std::string_view name;
  std::string_view file;  // relative to the assets folder, for tables
  Result<void> (*read)(std::string_view text, std::string_view file);
};

constexpr Loader kLoaders[] = {
    {"profile", "profile", RoundTrip<DataPlayer, ReadPlayerData, WritePlayerData>},
    {"run", "run", RoundTrip<IngameData, ReadIngameData, WriteIngameData>},
    {"sprites", "data/sprites.json", ReadTable<DataSprite>},
    {"waves", "data/waves.json", ReadTable<DataWave>},
    {"costs", "data/costs.json", ReadTable<DataCost>},
    {"weapons", "data/weapons.json", ReadTable<DataWeapon>},
    {"spawns", "data/spawns.json", ReadTable<DataSpawn>},
    {"towers", "data/towers.json", ReadTable<DataTower>},
    {"shop", "data/shop.json", ReadTable<DataShopEndWave>},
    {"pickups", "data/pickups.json", ReadPickups},
    {"weather", "data/weather.json", ReadTable<WeatherData>},
    {"scene", "data/scene.json", ReadTable<BattlefieldLayout>},
    {"sounds", "data/sounds.json", ReadSounds},
    {"physics", "data/physics.json",
     [](std::string_view text, std::string_view file) { return Outcome(engine::ParsePhysicsLayers(text, file)); }},
    {"synth", "sounds/fuzz.json", ReadSound<engine::SynthClip, engine::ReadSynthClip>},
    {"music", "sounds/music/fuzz.json", ReadSound<engine::MusicPattern, engine::ReadMusicPattern>},
    {"localization", "loc/fuzz.json", ReadLocalization},
};

constexpr std::size_t kSelected = IndexByName(kLoaders, GORVO_FUZZ_LOADER);
static_assert(kSelected < std::size(kLoaders), "GORVO_FUZZ_LOADER names no loader");

}  // namespace
}  // namespace gorvo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace gorvo::fuzz;
  const Loader& loader = kLoaders[kSelected];
  Result<void> loaded = loader.read(AsText(data, size), loader.file);
  Check(loaded || loaded.error().starts_with(loader.file), "a refusal does not name its file");
  return 0;
}
