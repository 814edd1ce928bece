#include <gtest/gtest.h>

#include <limits>

#include "GameFlowFixture.h"
#include "core/records/SaveStorage.h"

namespace gorvo::testing {
namespace {

// A stored count far beyond what a run can earn is clamped on reading and banked as the most
// hero pieces an int holds: never wrapped to 0 or below.
TEST_F(GameFlowTest, AHugeStoredDogTagCountBanksAtTheTopNeverWrapped) {
  struct Case {
    const char* label;
    int heroPieces;  // owned before banking
    const char* run;
    int expected;
  };
  constexpr int kMax = std::numeric_limits<int>::max();
  const Case cases[] = {
      {"3e9 dog tags onto none", 0, R"({"currentDogTag": 3e9, "currentWave": 4})", 2'000'000'000},
      {"3e9 dog tags onto many", 1'500'000'000, R"({"currentDogTag": 3e9, "currentWave": 4})", kMax},
      {"a few onto the top", kMax, R"({"currentDogTag": 12.5, "currentWave": 4})", kMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    player->PLayerData().heropieces = c.heroPieces;
    prefs.SetString(RunSaveKey(), c.run);
    run->LoadData();
    ASSERT_NE(run->IngameData(), nullptr);
    run->TakeReward();
    EXPECT_EQ(player->CurrentHeroPieces(), c.expected);
  }
}

}  // namespace
}  // namespace gorvo::testing
