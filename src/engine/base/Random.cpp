/*
 * Turns a 64-bit seed into a repeatable stream: Seed fills four words, NextU32 steps them, and the
 * distributions build on NextU32. Draws share that state, so adding, dropping or reordering one
 * changes what later calls return for the same seed.
 */
#include "engine/base/Random.h"

namespace gorvo::engine {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

void Random::Seed(std::uint64_t seed) {
  // The two calls mix different counters one-to-one, so a and b differ and the state cannot be all
  // zero, where NextU32 would stay at 0.
  std::uint64_t s = seed;
  const std::uint64_t a = SplitMix64(s);
  const std::uint64_t b = SplitMix64(s);
  state_[0] = static_cast<std::uint32_t>(a);
  state_[1] = static_cast<std::uint32_t>(a >> 32);
  state_[2] = static_cast<std::uint32_t>(b);
  state_[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t Random::NextU32() {
  const std::uint32_t result = Rotl(state_[1] * 5, 7) * 9;
  const std::uint32_t t = state_[1] << 9;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 11);
  return result;
}

float Random::Value01() { return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f); }

float Random::ValueClosed01() { return static_cast<float>(NextU32() % 16777217u) * (1.0f / 16777216.0f); }

float Random::Range(float min, float max) {
  // Written this way round to catch NaN bounds too; returning here uses up no draw.
  if (!(max > min)) return min;
  return min + (max - min) * ValueClosed01();
}

Vec2 Random::InsideUnitCircle() {
  const float radius = std::sqrt(Value01());
  return Rotate({radius, 0.0f}, Range(0.0f, 360.0f));
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since max - min can overflow an int. For Range(1, 7) the span is 6, and a draw
  // of 2147483648 picks 3, giving 4.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Multiply-shift keeps the bias below 2^-32 without a rejection loop.
  const std::uint64_t pick = (static_cast<std::uint64_t>(NextU32()) * span) >> 32;
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(pick));
}

}  // namespace gorvo::engine
