#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "AllocationCounter.h"
#include "engine/scene/Scene.h"

using namespace gorvo::engine;

namespace {

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;

struct Field {
  Scene scene;
  std::vector<GameObject*> objects;
  Field() {
    objects.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) objects.push_back(scene.CreateObject("mover"));
  }
};

// Starts the next leg when one ends, as chained game motions do; small enough to sit inside
// std::function.
struct NextLeg {
  TweenManager* tweens;
  GameObject* object;
  void operator()() const {
    const float x = object->transform().position().x > 0.0f ? -5.0f : 5.0f;
    tweens->Move(*object, {x, 1.0f, 0.0f}, 0.5f).SetEase(Ease::InOutSine).OnComplete(*this);
  }
};

// ns per tween per frame over the timed loop, and heap allocations per frame (must be 0).
void RunFrames(benchmark::State& state, TweenManager& tweens) {
  for (int i = 0; i < 120; ++i) tweens.Advance(kFrame, kFrame);  // warm up: buffers at full size
  const gorvo::bench::AllocationScope allocations;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) tweens.Advance(kFrame, kFrame);
  const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
  const auto allocated = static_cast<double>(allocations.Count());  // before the counters map allocates
  const auto frames = static_cast<double>(state.iterations());
  state.counters["ns_per_tween"] = elapsed.count() / (frames * static_cast<double>(tweens.activeCount()));
  state.counters["allocs_per_frame"] = allocated / frames;
  state.counters["active"] = static_cast<double>(tweens.activeCount());
}

void BM_TweenAdvance(benchmark::State& state) {
  Field field;
  TweenManager& tweens = field.scene.tweens();
  for (int i = 0; i < kTweens; ++i)
    tweens.Move(*field.objects[i], {static_cast<float>(i % 100), 3.0f, 0.0f}, 1.0f + static_cast<float>(i % 7) * 0.25f)
        .SetLoops(-1, LoopType::Yoyo);
  RunFrames(state, tweens);
}
BENCHMARK(BM_TweenAdvance);

// Same load, but every tween ends after half a second and its completion starts the next one.
void BM_TweenAdvanceWithTurnover(benchmark::State& state) {
  Field field;
  TweenManager& tweens = field.scene.tweens();
  for (int i = 0; i < kTweens; ++i) {
    const NextLeg next{&tweens, field.objects[i]};
    tweens.Move(*field.objects[i], {5.0f, 1.0f, 0.0f}, 0.02f * static_cast<float>(i % 25)).OnComplete(next);
  }
  RunFrames(state, tweens);
}
BENCHMARK(BM_TweenAdvanceWithTurnover);

// Create-and-kill next to 10,000 running tweens: the free list recycles one slot.
void BM_TweenCreate(benchmark::State& state) {
  Field field;
  TweenManager& tweens = field.scene.tweens();
  for (int i = 0; i < kTweens; ++i) tweens.Move(*field.objects[i], {1.0f, 0.0f, 0.0f}, 1.0f).SetLoops(-1);
  GameObject& target = *field.objects[0];
  int completions = 0;
  for (int i = 0; i < 1000; ++i) tweens.Kill(tweens.Move(target, {2.0f, 0.0f, 0.0f}, 1.0f));  // warm up
  const gorvo::bench::AllocationScope allocations;
  for (auto _ : state) {
    const TweenId id =
        tweens.Move(target, {2.0f, 0.0f, 0.0f}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete([&completions] {
          ++completions;
        });
    tweens.Kill(id);
  }
  const auto allocated = static_cast<double>(allocations.Count());
  state.counters["allocs_per_create"] = allocated / static_cast<double>(state.iterations());
  benchmark::DoNotOptimize(completions);
}
BENCHMARK(BM_TweenCreate);

}  // namespace
