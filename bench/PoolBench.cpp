// The object pool in steady state: every frame hands out N pooled objects through the spawn
// helpers and takes them all back, as bullets, effects and texts come and go in a battle.

#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "combat/SpawnHelpers.h"
#include "combat/pooling/ObjectPooler.h"
#include "core/common/ActiveScene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace {

using gorvo::bench::NanosPer;
using gorvo::bench::SteadyAllocationsPerFrame;

using gorvo::ObjectPooler;
using gorvo::PoolingObject;
using namespace gorvo::engine;

// A bullet-like template: the pooled root and its sprite.
const Prefab kBullet{"Bullet", [](Scene& scene, Transform* parent) {
                       GameObject* o = scene.CreateObject("Bullet", parent);
                       o->AddComponent<PoolingObject>();
                       o->AddComponent<SpriteRenderer>("spark");
                       return o;
                     }};

// range(0): objects per frame; range(1): unrelated tweens running, which every despawn's stop
// of the object's own tweens has to look past.
void BM_PoolSpawnDespawn(benchmark::State& state) {
  const int perFrame = static_cast<int>(state.range(0));
  Scene scene;
  gorvo::ActiveScene::Scope active(scene);
  ObjectPooler* pooler = scene.CreateObject("ObjectPooler")->AddComponent<ObjectPooler>();
  pooler->Init();
  GameObject* mover = scene.CreateObject("mover");
  for (int i = 0; i < state.range(1); ++i) scene.tweens().Move(*mover, {1, 0, 0}, 1e6f);

  std::vector<PoolingObject*> out(static_cast<size_t>(perFrame));
  auto frame = [&] {
    for (int i = 0; i < perFrame; ++i)
      out[static_cast<size_t>(i)] =
          gorvo::Helper::Spawn(kBullet, {static_cast<float>(i % 100), static_cast<float>(i / 100), 0});
    for (PoolingObject* o : out) o->Despawn();
  };
  for (int i = 0; i < 5; ++i) frame();  // warm up: every object made, every list at its size
  const double allocsPerFrame = SteadyAllocationsPerFrame(frame);

  std::int64_t frames = 0;
  for (auto _ : state) {
    frame();
    ++frames;
  }
  state.counters["ns_per_spawn_despawn"] = NanosPer(static_cast<double>(frames) * perFrame);
  state.counters["allocs_per_frame"] = allocsPerFrame;
  state.counters["objects"] = static_cast<double>(pooler->poolingDict.at("Bullet").deactiveList.size());
}
BENCHMARK(BM_PoolSpawnDespawn)->Args({10000, 0})->Args({10000, 500})->Unit(benchmark::kMillisecond);

}  // namespace
