/*
 * Checks weighted drawing through two routes that must agree: a WeightedRandomBag filled with
 * AddEntry, and GetRandomByPercent called directly on a container of pairs. Fixed seeds make each
 * run repeat the same draws, and two generators with equal seeds allow a draw-by-draw comparison.
 * A last test covers the enum listing.
 */
#include "util/WeightedRandomBag.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "TopOfRangeRandom.h"
#include "core/common/EGlobalUpgrade.h"

namespace gorvo {
namespace {

// None is zero, the value-initialized Prize, so it doubles as the result of a draw with nothing to
// pick.
enum class Prize { None = 0, A = 1, B = 2 };

TEST(WeightedRandomBag, DrawsInProportionToWeight) {
  engine::Random random(20240611);
  const std::map<Prize, float> weights{{Prize::A, 1.0f}, {Prize::B, 3.0f}};
  constexpr int kDraws = 20000;
  int a = 0;
  for (int i = 0; i < kDraws; ++i) {
    const Prize p = Helper::GetRandomByPercent(weights, random);
    ASSERT_NE(p, Prize::None);
    if (p == Prize::A) ++a;
  }
  // The expected share is 1 / (1 + 3). The standard deviation over 20000 draws is about 0.003, so
  // the margin is roughly ten times that.
  EXPECT_NEAR(static_cast<double>(a) / kDraws, 0.25, 0.03);
}

TEST(WeightedRandomBag, NothingToDrawGivesTheDefault) {
  engine::Random random(7);
  const std::map<Prize, float> zeros{{Prize::A, 0.0f}, {Prize::B, 0.0f}};
  const std::map<Prize, float> empty;
  Helper::WeightedRandomBag<Prize> emptyBag;
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(Helper::GetRandomByPercent(zeros, random), Prize::None);
    EXPECT_EQ(Helper::GetRandomByPercent(empty, random), Prize::None);
    EXPECT_EQ(emptyBag.GetRandom(random), Prize::None);
  }
  Helper::WeightedRandomBag<const char*> objects;
  EXPECT_EQ(objects.GetRandom(random), nullptr);
}

TEST(WeightedRandomBag, ZeroWeightIsNeverDrawn) {
  engine::Random random(11);
  // Zero weights stand on both sides of B, covering the low and high ends of the draw.
  const std::vector<std::pair<Prize, int>> weights{{Prize::A, 0}, {Prize::B, 5}, {Prize::None, 0}};
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(Helper::GetRandomByPercent(weights, random), Prize::B);
}

TEST(WeightedRandomBag, ADrawOnTheTotalGivesTheLastWeightedEntry) {
  {
    // A separate generator, so the check doesn't use up the first value the real draws need. If
    // the generator's sequence changes, this stops the test and a new seed is needed.
    engine::Random probe = testing::TopOfRangeRandom();
    ASSERT_EQ(probe.ValueClosed01(), 1.0f);
  }
  // A trailing zero weight is passed over; in a bag and in a map alike.
  const std::vector<std::pair<Prize, float>> weights{{Prize::A, 1.0f}, {Prize::B, 3.0f}, {Prize::None, 0.0f}};
  Helper::WeightedRandomBag<Prize> bag;
  for (const auto& [item, weight] : weights) bag.AddEntry(item, weight);
  engine::Random fromBag = testing::TopOfRangeRandom();
  engine::Random fromPairs = testing::TopOfRangeRandom();
  // The running totals are 1, 4, 4 and the draw lands on 4, which B reaches first.
  EXPECT_EQ(bag.GetRandom(fromBag), Prize::B);
  EXPECT_EQ(Helper::GetRandomByPercent(weights, fromPairs), Prize::B);
}

TEST(WeightedRandomBag, ByPercentDrawsExactlyAsABagFilledInTheSameOrder) {
  // Insertion order matters: B first here, unlike the map's key order.
  const std::vector<std::pair<Prize, float>> weights{{Prize::B, 2.5f}, {Prize::A, 1.0f}, {Prize::None, 0.5f}};
  Helper::WeightedRandomBag<Prize> bag;
  for (const auto& [item, weight] : weights) bag.AddEntry(item, weight);
  EXPECT_FLOAT_EQ(bag.accumulatedWeight, 4.0f);
  ASSERT_EQ(bag.entries.size(), 3u);
  EXPECT_EQ(bag.entries[0].item, Prize::B);

  engine::Random fromBag(99);
  engine::Random fromPairs(99);
  // Both routes must also consume the same amount of randomness per draw, or the two generators
  // drift apart and later draws differ.
  for (int i = 0; i < 2000; ++i) ASSERT_EQ(bag.GetRandom(fromBag), Helper::GetRandomByPercent(weights, fromPairs));
}

TEST(WeightedRandomBag, ListEnumInValueOrder) {
  EXPECT_EQ(Helper::GetListEnum<EGlobalUpgrade>(),
            (std::vector<EGlobalUpgrade>{EGlobalUpgrade::Damage, EGlobalUpgrade::Hp, EGlobalUpgrade::Loot}));
}

}  // namespace
}  // namespace gorvo
