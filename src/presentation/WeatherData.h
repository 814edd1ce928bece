#pragma once

// The weather table (data/weather.json): the effects a day may be dressed with. Each entry is
// a template for a particle emitter that rides under the main camera, so it covers the view
// wherever the camera goes; its particles live in world space.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/TableErrors.h"
#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/data/Result.h"

namespace gorvo::engine {
class JsonReader;
}

namespace gorvo {

struct WeatherEffectConfig {
  std::string name;                              // the effect object's name, never empty
  engine::Vec2 offset;                           // local position under the camera, world units
  int capacity = 64;                             // particles alive at once, in [1, 2048]
  float rate = 10.0f;                            // particles per second, >= 0
  float lifetimeMin = 1.0f, lifetimeMax = 1.0f;  // seconds, 0 < min <= max
  float speedMin = 1.0f, speedMax = 1.0f;        // world units per second, 0 <= min <= max
  float direction = -90.0f;                      // degrees, counter-clockwise from +x
  float spread = 0.0f;                           // full cone angle, degrees in [0, 360]
  float radius = 0.0f;                           // birth disc, world units, >= 0
  float sizeMin = 0.1f, sizeMax = 0.1f;          // world units, 0 < min <= max
  float endSizeFactor = 1.0f;                    // >= 0
  engine::Color startColor = engine::Color::White();
  engine::Color endColor = engine::Color::White().WithAlpha(0.0f);
  engine::Vec2 gravity;                   // world units per second squared
  std::string sprite;                     // a sprite of the art catalogue; empty: a round dot
  std::string sortingLayer = "FxFlying";  // a project sorting layer
  int sortingOrder = 0;
};

struct WeatherData {
  static constexpr std::string_view kFile = "data/weather.json";  // under the assets folder

  std::vector<WeatherEffectConfig> lstWeatherEffect;  // empty: no day gets weather
};

void ReadJson(engine::JsonReader& r, WeatherData& table);

// The effects' sprite names with their JSON pointers in data/weather.json.
std::vector<NameUse> SpriteUses(const WeatherData& table);

// assetsDir/data/weather.json, checked; messages name the file and the JSON path. Never throws.
engine::Result<WeatherData> LoadWeatherData(const std::filesystem::path& assetsDir);

}  // namespace gorvo
