#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace gorvo::bench {

// Heap allocations made by this process so far, counted by a global operator new hook.
std::uint64_t AllocationCount();

// Allocations made between construction and Count().
class AllocationScope {
 public:
  AllocationScope() : start_(AllocationCount()) {}
  std::uint64_t Count() const { return AllocationCount() - start_; }

 private:
  std::uint64_t start_;
};

// Heap allocations per frame over 1,000 steady frames, counted outside the timed loop so the
// benchmark library's own bookkeeping is not included.
template <typename Frame>
double SteadyAllocationsPerFrame(Frame frame) {
  constexpr int kFrames = 1000;
  AllocationScope allocations;
  for (int i = 0; i < kFrames; ++i) frame();
  return static_cast<double>(allocations.Count()) / kFrames;
}

// Wall time of the whole run divided by `count`, in ns (a rate counter, inverted).
inline benchmark::Counter NanosPer(double count) {
  return benchmark::Counter(count / 1e9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace gorvo::bench
