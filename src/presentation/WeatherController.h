#pragma once

#include "core/common/StaticInstance.h"
#include "engine/scene/Object.h"
#include "presentation/WeatherData.h"

namespace gorvo::engine {
class GameObject;
}

namespace gorvo {

// Dresses some days with a weather effect: chosen when a day starts (SetWeather, from the game
// manager), removed when the next day's choice is made or the run ends (ClearWeather). The
// effect is a particle emitter built from the weather table, under the main camera.
class WeatherController : public StaticInstance<WeatherController> {
 public:
  static constexpr int kFirstWeatherDay = 11;

  // The weather table, as loaded from data/weather.json by whoever builds the scene.
  WeatherData weatherData;

  // Clears the current effect; then, on a fair coin and from day kFirstWeatherDay on, builds
  // one effect of weatherData drawn uniformly. The coin is tossed whatever the day, before the
  // day is looked at.
  void SetWeather(int day);
  // Destroys the current effect (at the end of the frame); null from now on.
  void ClearWeather();

  engine::GameObject* currentFx() const { return currentFx_.Get(); }

 private:
  engine::Ref<engine::GameObject> currentFx_;
};

}  // namespace gorvo
