// 1,000 pickups flying to the player at once, as at the end of a day.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "combat/SpawnHelpers.h"
#include "combat/pooling/ObjectPooler.h"
#include "core/common/ActiveScene.h"
#include "data/DataManager.h"
#include "engine/physics/PhysicsLayersLoader.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "pickups/IngameObject.h"
#include "pickups/PickupSpawns.h"
#include "pickups/PickupTemplates.h"
#include "player/Player.h"
#include "presentation/ResolutionManager.h"

using namespace gorvo;

namespace {

// Measures the cost of a scene tick while a full field of coins flies at the player. One scene is
// built with the data, camera, pooler and player, and a driver component steps the pooler from
// inside each tick. Every measured frame first tops the coins up and sends them off, then ticks,
// so the reported time includes respawning as well as flight.
constexpr double kFrame = 1.0 / 60.0;
constexpr int kPickups = 1000;

// Drives the field pickups every frame, as the timer system does.
struct PickupDriver : engine::Component {
  void Update() override {
    if (ObjectPooler* pooler = ObjectPooler::Instance()) pooler->OnUpdate(scene().clock().deltaTime());
  }
};

void BM_PickupFlight(benchmark::State& state) {
  engine::Scene scene(3);
  ActiveScene::Scope active(scene);
  if (auto layers = engine::LoadPhysicsLayers(GORVO_SOURCE_DIR "/assets"))
    scene.physics().SetLayers(std::move(layers).value());
  DataManager* data = scene.CreateObject("DataManager")->AddComponent<DataManager>();
  // The order matters: the templates are built from dataSprite, so the data must load first, and a
  // failed load short-circuits the second call.
  if (!data->Load(GORVO_SOURCE_DIR "/assets") || !LoadPickupTemplates(GORVO_SOURCE_DIR "/assets", data->dataSprite)) {
    state.SkipWithError("assets did not load");
    return;
  }
  engine::GameObject* cam = scene.CreateObject("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(40.0f);
  camera->SetAspect(1.0f);
  cam->AddComponent<ResolutionManager>();
  ObjectPooler* pooler = scene.CreateObject("ObjectPooler")->AddComponent<ObjectPooler>();
  pooler->maxCoinInGame = kPickups;
  scene.CreateObject("Player")->AddComponent<Player>();
  scene.CreateObject("driver")->AddComponent<PickupDriver>();

  // Every frame the ones that reached the player are replaced far out, so 1,000 are always flying.
  std::uint64_t handedOver = 0;
  auto refill = [&] {
    // Starts at the current count, so only the shortfall is spawned: with 960 coins left, n runs
    // from 960 to 999 and handedOver grows by 40.
    for (size_t n = pooler->lstCoin.size(); n < static_cast<size_t>(kPickups); ++n) {
      const float angle = static_cast<float>(n) * 2.39996f;  // golden-angle spiral
      // Radii cycle from 30 to 36; 57.3 turns radians into degrees, about 137.5 per step.
      Helper::SpawnCoin(engine::Vec3(engine::Rotate({30.0f + static_cast<float>(n % 7), 0.0f}, angle * 57.3f)), 1);
      ++handedOver;
    }
    pooler->EndWave();  // everything on the field flies to the player
  };
  auto frame = [&] {
    refill();
    scene.Tick(kFrame);
  };
  // Ten simulated seconds, so the initial burst of 1,000 spawns is over before allocations are
  // counted.
  for (int i = 0; i < 600; ++i) frame();
  const double allocsPerFrame = bench::SteadyAllocationsPerFrame(frame);
  // Drops the warm-up's spawns, leaving arrivals averaged over timed frames only.
  handedOver = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    frame();
    ++frames;
  }
  // Read after a tick and before the next refill, so it can be under 1,000.
  state.counters["flying"] = static_cast<double>(pooler->lstCoin.size());
  state.counters["arrivals_per_frame"] = static_cast<double>(handedOver) / static_cast<double>(frames);
  state.counters["ns_per_pickup_per_frame"] = bench::NanosPer(static_cast<double>(frames) * kPickups);
  state.counters["allocs_per_frame"] = allocsPerFrame;
}
BENCHMARK(BM_PickupFlight)->Unit(benchmark::kMicrosecond);

}  // namespace
