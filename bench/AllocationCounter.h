#pragma once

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

}  // namespace gorvo::bench
