#pragma once

#include <cstdint>

#include "engine/base/Vector.h"

namespace gorvo::engine {

// The seedable random source (xoshiro128**, seeded through splitmix64). Every distribution is
// our own so that a seed gives the same sequence on every platform and standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }

  void Seed(std::uint64_t seed);
  std::uint32_t NextU32();
  // Uniform in [0, 1): 24 random bits, exact in a float.
  float Value01();
  // Uniform in [0, 1], both ends reachable, for draws that the game defines on a closed range.
  float ValueClosed01();
  // Uniform float in [min, max]; returns min when max <= min.
  float Range(float min, float max);
  // Uniform int in [min, max) like the usual engine convention; returns min when max <= min.
  int Range(int min, int max);
  bool Chance(float probability) { return Value01() < probability; }
  // Uniform over the unit disc: the radius goes with the square root of a uniform draw, then the
  // angle is drawn.
  Vec2 InsideUnitCircle();

 private:
  std::uint32_t state_[4]{};
};

}  // namespace gorvo::engine
