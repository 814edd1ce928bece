/*
 * Checks that an endless day consists of five spawn sets drawn from the configured pool, and that
 * the seed alone decides which.
 */
#include "data/DataSpawn.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/base/Random.h"

namespace gorvo {
namespace {

std::vector<std::string> Kinds(const std::vector<EnemySpawnSet>& sets) {
  std::vector<std::string> kinds;
  for (const auto& s : sets) kinds.push_back(s.enemy);
  return kinds;
}

TEST(DataSpawn, EndlessDaysDrawFiveWholeSetsFromThePool) {
  DataSpawn table;
  table.lstEndlessSpawnSet = {{false, "Walker", 8}, {false, "Brute", 3}, {true, "Flyer", 5}};
  // Both generators must serve the same calls in the same order, one draw of a day each per pass,
  // or the comparison below drifts apart.
  engine::Random random(3), replay(3);
  std::set<std::string> seen;
  for (int day = 0; day < 100; ++day) {
    std::vector<EnemySpawnSet> sets = table.GetEndlessSpawnSet(random);
    // Five draws from three sets must repeat some.
    ASSERT_EQ(sets.size(), 5u);
    for (const auto& s : sets) {
      seen.insert(s.enemy);
      EXPECT_EQ(s.packNumb, s.enemy == "Walker" ? 8 : s.enemy == "Brute" ? 3 : 5);  // whole sets, copied
    }
    EXPECT_EQ(Kinds(table.GetEndlessSpawnSet(replay)), Kinds(sets));  // the seed decides
  }
  EXPECT_EQ(seen, (std::set<std::string>{"Walker", "Brute", "Flyer"}));
}

}  // namespace
}  // namespace gorvo
