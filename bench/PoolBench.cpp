// The object pool in steady state: every frame hands out N pooled objects through the spawn
// helpers and takes them all back, as bullets, effects and texts come and go in a battle.

#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "combat/ObjectPooler.h"
#include "combat/SpawnHelpers.h"
#include "core/ActiveScene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace {

using gorvo::ObjectPooler;
using gorvo::PoolingObject;
using namespace gorvo::engine;

// Heap allocations per frame over 1,000 steady frames, counted outside the timed loop so the
// benchmark library's own bookkeeping is not included.
template <typename Frame>
double SteadyAllocationsPerFrame(Frame frame) {
  constexpr int kFrames = 1000;
  gorvo::bench::AllocationScope allocations;
  for (int i = 0; i < kFrames; ++i) frame();
  return static_cast<double>(allocations.Count()) / kFrames;
}

// Wall time of the whole run divided by `count`, in ns (a rate counter, inverted).
benchmark::Counter NanosPer(double count) {
  return benchmark::Counter(count / 1e9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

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
