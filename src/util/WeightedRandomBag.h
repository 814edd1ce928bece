#pragma once

#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Random.h"

namespace gorvo::Helper {

namespace detail {

// The one weighted walk behind every draw: r = uniform [0, 1] * total, then the first entry
// whose weight exceeds what is left of r. When r lands on the total (the top of the closed
// range, or float rounding along the walk) the last weighted entry is drawn, so a draw never
// comes back empty while anything has weight. Only a zero total or an empty range gives T's
// default (the enumeration member 0, or null).
template <typename T, typename Range, typename WeightOf, typename ItemOf>
T DrawWeighted(const Range& entries, float total, engine::Random& random, WeightOf weightOf, ItemOf itemOf) {
  float r = random.ValueClosed01() * total;
  T lastWeighted{};
  for (const auto& entry : entries) {
    const float weight = weightOf(entry);
    if (!(weight > 0.0f)) continue;
    if (r < weight) return itemOf(entry);
    r -= weight;
    lastWeighted = itemOf(entry);
  }
  return lastWeighted;
}

}  // namespace detail

// Candidates with relative weights, drawn in insertion order. Weights are not expected to be
// negative; a zero weight is never drawn. Draws take the scene's seeded random source so that a
// run replays exactly from its seed.
template <typename T>
class WeightedRandomBag {
 public:
  struct Entry {
    float accumulatedWeight;  // this entry's own weight, as added
    T item;
  };

  void AddEntry(T item, float weight) {
    entries.push_back({weight, std::move(item)});
    accumulatedWeight += weight;
  }

  T GetRandom(engine::Random& random) const {
    return detail::DrawWeighted<T>(
        entries, accumulatedWeight, random, [](const Entry& e) { return e.accumulatedWeight; },
        [](const Entry& e) { return e.item; });
  }

  std::vector<Entry> entries;
  float accumulatedWeight = 0.0f;
};

// One candidate of `dicPercent` (any ordered range of (item, weight) pairs: std::map, a vector
// of pairs, ...), drawn as a WeightedRandomBag filled in the range's order would draw it. It
// walks the range in place rather than building a bag, because drops call it in steady play.
template <typename Pairs>
auto GetRandomByPercent(const Pairs& dicPercent, engine::Random& random) {
  using T = std::remove_cvref_t<decltype(std::begin(dicPercent)->first)>;
  float total = 0.0f;
  for (const auto& [item, weight] : dicPercent) total += static_cast<float>(weight);
  return detail::DrawWeighted<T>(
      dicPercent, total, random, [](const auto& p) { return static_cast<float>(p.second); },
      [](const auto& p) { return p.first; });
}

// Every member of enumeration T, in ascending order of value (T needs an engine::EnumInfo).
template <typename T>
std::vector<T> GetListEnum() {
  return engine::EnumValues<T>();
}

}  // namespace gorvo::Helper
