/*
 * Reads the weather table and checks its values as they are read. LoadWeatherData goes through the
 * shared table loader, and the ReadJson overloads describe the table and one effect. SpriteUses
 * then lists the sprite names with their positions, since the sprite name is not checked during
 * reading.
 */
#include "presentation/WeatherData.h"

#include <array>
#include <string_view>

#include "data/TableReading.h"
#include "engine/data/JsonReader.h"
#include "engine/data/TableLoader.h"
#include "engine/render/SortingLayers.h"

namespace gorvo {
namespace {

using engine::JsonReader;

constexpr int kMaxParticles = 2048;

}  // namespace

void ReadJson(JsonReader& r, WeatherEffectConfig& e) {
  if (r.Required("name", e.name) && e.name.empty()) r.ExpectedAt("name", "a non-empty string");
  ReadVec2(r, "offset", e.offset, range::Position());
  r.Required("capacity", e.capacity, engine::Between(1, kMaxParticles));
  r.Required("rate", e.rate, range::Rate());
  ReadRange(r, "lifetime", e.lifetimeMin, e.lifetimeMax, range::Seconds());
  ReadRange(r, "speed", e.speedMin, e.speedMax, range::Speed());
  // Fields read with Field may be left out and then keep the defaults of WeatherEffectConfig;
  // those read with Required must be in the file.
  r.Field("direction", e.direction, range::Angle());
  r.Field("spread", e.spread, engine::Between(0, 360));
  r.Field("radius", e.radius, range::Distance());
  ReadRange(r, "size", e.sizeMin, e.sizeMax, range::Length());
  r.Field("endSizeFactor", e.endSizeFactor, range::FactorOrNone());
  ReadColor(r, "startColor", e.startColor);
  ReadColor(r, "endColor", e.endColor);
  ReadVec2(r, "gravity", e.gravity, range::Acceleration());
  r.Field("sprite", e.sprite);
  // The layer is looked up only when Field reports a value, so the struct's default is not checked
  // here.
  if (r.Field("sortingLayer", e.sortingLayer) && !engine::SortingLayers::Project().Find(e.sortingLayer))
    r.ExpectedAt("sortingLayer", "a sorting layer of the project");
  r.Field("sortingOrder", e.sortingOrder, range::SortingOrder());
}

void ReadJson(JsonReader& r, WeatherData& table) { r.Required("lstWeatherEffect", table.lstWeatherEffect); }

std::vector<NameUse> SpriteUses(const WeatherData& table) {
  std::vector<NameUse> uses;
  // The index is the effect's position in the file: the second effect's sprite is reported as
  // /lstWeatherEffect/1/sprite. An empty name refers to no sprite and is left out.
  for (size_t i = 0; i < table.lstWeatherEffect.size(); ++i)
    if (const std::string& sprite = table.lstWeatherEffect[i].sprite; !sprite.empty())
      uses.push_back({JsonPointer("/lstWeatherEffect", {std::to_string(i), "sprite"}), sprite});
  return uses;
}

engine::Result<WeatherData> LoadWeatherData(const std::filesystem::path& assetsDir) {
  return engine::LoadJsonTable<WeatherData>(assetsDir, WeatherData::kFile);
}

}  // namespace gorvo
