/*
 * Builds at most one particle effect at a time and holds it in currentFx_, which is how the next
 * SetWeather or ClearWeather finds the one to remove.
 */
#include "presentation/WeatherController.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/Scene.h"
#include "presentation/EmitterSettings.h"

namespace gorvo {
namespace {

engine::GameObject* BuildEffect(engine::Scene& scene, const WeatherEffectConfig& e, engine::Transform* parent) {
  engine::GameObject* fx = scene.CreateObject(e.name, parent);
  fx->transform().SetLocalPosition(e.offset);
  auto* emitter = fx->AddComponent<engine::ParticleEmitter>(e.capacity);
  emitter->loop = true;
  emitter->rate = e.rate;
  ApplyEmitterSettings(e, *emitter);
  return fx;
}

}  // namespace

void WeatherController::SetWeather(int day) {
  ClearWeather();
  engine::Random& random = scene().random();
  // The upper bound is exclusive: the draw is 0 or 1, and 1 means no weather. Moving it below the
  // other checks would change how many draws the scene's random stream gives up on early days.
  if (random.Range(0, 2) == 1) return;
  if (day < kFirstWeatherDay) return;
  const auto& effects = weatherData.lstWeatherEffect;
  if (effects.empty()) return;
  const WeatherEffectConfig& pick = effects[static_cast<size_t>(random.Range(0, static_cast<int>(effects.size())))];
  // Without a main camera the effect gets no parent.
  engine::Camera* cam = engine::RenderRegistry::Of(scene()).mainCamera();
  currentFx_ = BuildEffect(scene(), pick, cam ? &cam->transform() : nullptr);
}

void WeatherController::ClearWeather() {
  if (engine::GameObject* fx = currentFx_.Get()) scene().Destroy(fx);
  currentFx_.Reset();
}

}  // namespace gorvo
