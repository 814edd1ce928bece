#pragma once

#include <cstdint>

#include "engine/base/Random.h"

namespace gorvo::testing {

// A source whose first closed-range value is exactly 1: a weighted draw made with it lands on
// the total, the edge a rare real draw hits.
inline engine::Random TopOfRangeRandom() {
  constexpr std::uint64_t kSeed = 4510158;  // found by trying seeds in order
  return engine::Random(kSeed);
}

}  // namespace gorvo::testing
