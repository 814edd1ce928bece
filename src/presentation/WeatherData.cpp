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

constexpr std::string_view kWeatherFile = "data/weather.json";
constexpr int kMaxParticles = 2048;

}  // namespace

void ReadJson(JsonReader& r, WeatherEffectConfig& e) {
  if (r.Required("name", e.name) && e.name.empty()) r.ExpectedAt("name", "a non-empty string");
  ReadVec2(r, "offset", e.offset);
  r.Required("capacity", e.capacity, engine::Between(1, kMaxParticles));
  r.Required("rate", e.rate, engine::AtLeast(0));
  ReadRange(r, "lifetime", e.lifetimeMin, e.lifetimeMax, engine::Above(0));
  ReadRange(r, "speed", e.speedMin, e.speedMax, engine::AtLeast(0));
  r.Field("direction", e.direction);
  r.Field("spread", e.spread, engine::Between(0, 360));
  r.Field("radius", e.radius, engine::AtLeast(0));
  ReadRange(r, "size", e.sizeMin, e.sizeMax, engine::Above(0));
  r.Field("endSizeFactor", e.endSizeFactor, engine::AtLeast(0));
  ReadColor(r, "startColor", e.startColor);
  ReadColor(r, "endColor", e.endColor);
  ReadVec2(r, "gravity", e.gravity);
  r.Field("sprite", e.sprite);
  if (r.Field("sortingLayer", e.sortingLayer) && !engine::SortingLayers::Project().Find(e.sortingLayer))
    r.ExpectedAt("sortingLayer", "a sorting layer of the project");
  r.Field("sortingOrder", e.sortingOrder);
}

void ReadJson(JsonReader& r, WeatherData& table) { r.Required("lstWeatherEffect", table.lstWeatherEffect); }

engine::Result<WeatherData> LoadWeatherData(const std::filesystem::path& assetsDir) {
  return engine::LoadJsonTable<WeatherData>(assetsDir, kWeatherFile);
}

}  // namespace gorvo
