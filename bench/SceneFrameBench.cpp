// A whole scene frame with 10,000 tweens, 10,000 timers and 1,000 routines running at once.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/scene/Scene.h"

using namespace gorvo::engine;

namespace {

// Measures Scene::Tick under a constant load. Tweens loop forever, timers repeat and routines
// never return, so the population stays the same from frame to frame. Frames run in three stages:
// a warm-up, a stretch that counts allocations, then the timed loop.
constexpr double kFrame = 1.0 / 60.0;

struct Mover : Component {
  std::uint64_t steps = 0;
  Routine Loop() {
    for (;;) {
      ++steps;
      co_await NextFrame{};
    }
  }
};

void BM_SceneFrame(benchmark::State& state) {
  constexpr int kTweens = 10000, kTimers = 10000, kRoutines = 1000;
  Scene scene(1);
  std::vector<GameObject*> objects;
  objects.reserve(kTweens);
  for (int i = 0; i < kTweens; ++i) {
    GameObject* go = scene.CreateObject("t");
    objects.push_back(go);
    scene.tweens().Move(*go, {static_cast<float>(i % 40), 10.0f, 0}, 2.0f).SetLoops(-1, LoopType::Yoyo);
  }
  std::uint64_t fired = 0;
  for (int i = 0; i < kTimers; ++i) scene.timers().Every(kFrame * (1 + i % 4), [&fired] { ++fired; });
  for (int i = 0; i < kRoutines; ++i) {
    Mover* m = objects[static_cast<size_t>(i)]->AddComponent<Mover>();
    m->StartRoutine(m->Loop());
  }
  // Ten simulated seconds: five tween legs of two seconds, and about 150 expiries of the slowest
  // timers.
  for (int i = 0; i < 600; ++i) scene.Tick(kFrame);

  gorvo::bench::AllocationScope allocations;  // counted outside the timed loop
  for (int i = 0; i < 1000; ++i) scene.Tick(kFrame);
  const double allocsPerFrame = static_cast<double>(allocations.Count()) / 1000.0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    scene.Tick(kFrame);
    ++frames;
  }
  const double objectsPerFrame = kTweens + kTimers + kRoutines;
  // The rate divides by elapsed seconds and the inversion turns that into nanoseconds per object:
  // 600 frames in one second give 0.0126, which inverts to about 79.
  state.counters["ns_per_object_per_frame"] = benchmark::Counter(
      static_cast<double>(frames) * objectsPerFrame / 1e9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = allocsPerFrame;
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
