// Cost of the scene's timers and routines in steady state.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/time/Clock.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/TimerScheduler.h"

using namespace gorvo::engine;

namespace {

using gorvo::bench::NanosPer;
using gorvo::bench::SteadyAllocationsPerFrame;

constexpr double kFrame = 1.0 / 60.0;


// 10,000 repeating timers with periods of 1 to 4 frames; reports ns per expiry.
void BM_TimerExpiry(benchmark::State& state) {
  const int timers = static_cast<int>(state.range(0));
  Clock clock;
  TimerScheduler scheduler(clock);
  std::uint64_t fired = 0;
  for (int i = 0; i < timers; ++i) scheduler.Every(kFrame * (1 + i % 4), [&fired] { ++fired; });
  for (int i = 0; i < 20000; ++i) {  // warm up: buckets reach their steady capacity
    clock.BeginFrame(kFrame);
    scheduler.Advance();
  }
  const double allocsPerFrame = SteadyAllocationsPerFrame([&] {
    clock.BeginFrame(kFrame);
    scheduler.Advance();
  });
  fired = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    clock.BeginFrame(kFrame);
    scheduler.Advance();
    ++frames;
  }
  state.counters["expiries_per_frame"] = static_cast<double>(fired) / static_cast<double>(frames);
  state.counters["ns_per_expiry"] = NanosPer(static_cast<double>(fired));
  state.counters["allocs_per_frame"] = allocsPerFrame;
}
BENCHMARK(BM_TimerExpiry)->Arg(10000);

// Starting and cancelling a one-shot timer among 10,000 pending ones.
void BM_TimerStartCancel(benchmark::State& state) {
  Clock clock;
  TimerScheduler scheduler(clock);
  for (int i = 0; i < 10000; ++i) scheduler.After(1.0 + i * 0.001, [] {});
  for (int i = 0; i < 100000; ++i) {  // warm the free list and the buckets
    scheduler.Cancel(scheduler.After(0.5 + static_cast<double>(i % 64) * 0.01, [] {}));
    if (i % 64 == 0) {
      clock.BeginFrame(kFrame);
      scheduler.Advance();
    }
  }
  gorvo::bench::AllocationScope allocations;
  std::int64_t n = 0;
  for (auto _ : state) {
    const TimerId id = scheduler.After(0.5 + static_cast<double>(n % 64) * 0.01, [] {});
    scheduler.Cancel(id);
    // Time moves on as in a game, so cancelled entries get swept from their buckets.
    if (++n % 64 == 0) {
      clock.BeginFrame(kFrame);
      scheduler.Advance();
    }
  }
  state.counters["ns_per_start_or_cancel"] = NanosPer(static_cast<double>(n) * 2);
  state.counters["allocs"] = static_cast<double>(allocations.Count());
}
BENCHMARK(BM_TimerStartCancel);

Routine FrameLoop(std::uint64_t* steps) {
  for (;;) {
    ++*steps;
    co_await NextFrame{};
  }
}

Routine WaitLoop(std::uint64_t* steps, double seconds) {
  for (;;) {
    ++*steps;
    co_await WaitForSeconds{seconds};
  }
}

// 1,000 routines, half resuming every frame and half waiting on short scaled waits.
void BM_RoutineAdvance(benchmark::State& state) {
  const int routines = static_cast<int>(state.range(0));
  Clock clock;
  RoutineScheduler scheduler(clock);
  std::uint64_t steps = 0;
  for (int i = 0; i < routines; ++i)
    scheduler.Start(i % 2 ? FrameLoop(&steps) : WaitLoop(&steps, kFrame * (1 + i % 5)));
  for (int i = 0; i < 60; ++i) {
    clock.BeginFrame(kFrame);
    scheduler.Advance();
  }
  auto frame = [&] {
    clock.BeginFrame(kFrame);
    scheduler.Advance();
    scheduler.RunEndOfFrame();
  };
  const double allocsPerFrame = SteadyAllocationsPerFrame(frame);
  std::int64_t frames = 0;
  for (auto _ : state) {
    frame();
    ++frames;
  }
  state.counters["ns_per_routine_per_frame"] = NanosPer(static_cast<double>(frames) * routines);
  state.counters["allocs_per_frame"] = allocsPerFrame;
}
BENCHMARK(BM_RoutineAdvance)->Arg(1000);

}  // namespace
