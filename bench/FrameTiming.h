#pragma once

// Timing of whole battle frames, shared by the benchmarks that measure one side of a battle (the
// weapons, the towers) against the same crowd's frame without it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

namespace gorvo::bench {

// Wall time of `frames` calls of `frame`, per call, in microseconds.
template <typename Frame>
double MicrosPerFrame(Frame frame, int frames) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) frame();
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / frames;
}

// One call of `frame` per iteration of the benchmark's loop; the wall time per call in
// microseconds, and the number of calls in `frames`.
template <typename Frame>
double TimedMicrosPerFrame(benchmark::State& state, Frame frame, std::int64_t& frames) {
  frames = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    frame();
    ++frames;
  }
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  return frames > 0 ? spent.count() / static_cast<double>(frames) : 0.0;
}

}  // namespace gorvo::bench
