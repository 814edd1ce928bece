/*
 * Checks the static Helper functions against fixed inputs and expected results, from angles and
 * text formatting to clamped arithmetic. Many tests loop over a local Case table and stream the
 * input into the failure message, so a failing row identifies itself. The translation test is the
 * exception to this self-contained style: it changes the shared Localization::Current() and has to
 * clear it again.
 */
#include "util/Helper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/base/Localization.h"

namespace gorvo {
namespace {

using engine::Vec3;

TEST(Helper, GetSortingTruncatesTowardZero) {
  struct Case {
    float y;
    int expected;
  };
  // The result is y times -1000 with the fraction cut off: -1.2345 gives 1234, and -0.0004 gives 0
  // instead of 1. x and z have no part in it.
  for (const Case c : {Case{2.5f, -2500}, Case{-0.0004f, 0}, Case{-1.2345f, 1234}, Case{0.0f, 0}})
    EXPECT_EQ(Helper::GetSorting({3.0f, c.y, 7.0f}), c.expected) << "y " << c.y;
}

TEST(Helper, AnglesOfTheAxes) {
  struct Case {
    Vec3 dir;
    float getAngle;
    float get2DAngle;
  };
  // getAngle starts at +z and passes 90 at +x, so -x reads 270; Get2DAngle starts at +x and turns
  // toward +y. A direction along z has no x or y part, and its 2D angle is 0.
  const Case cases[] = {
      {{0, 1, 0}, 90.0f, 90.0f}, {{0, -1, 0}, 90.0f, 270.0f}, {{1, 0, 0}, 90.0f, 0.0f},  {{-1, 0, 0}, 270.0f, 180.0f},
      {{0, 0, 1}, 0.0f, 0.0f},   {{0, 0, -1}, 180.0f, 0.0f},  {{1, 1, 0}, 90.0f, 45.0f}, {{1, 0, 1}, 45.0f, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Helper::getAngle(c.dir), c.getAngle) << c.dir.x << "," << c.dir.y << "," << c.dir.z;
    EXPECT_FLOAT_EQ(Helper::Get2DAngle(c.dir), c.get2DAngle) << c.dir.x << "," << c.dir.y << "," << c.dir.z;
  }
}

TEST(Helper, TheBearingIsTruncatedToHundredths) {
  // A bearing of 12.345 degrees truncates to 12.34; the 2D angle is 90 minus the truncated
  // bearing (77.65), so the same direction reads 12.35 there.
  const float theta = 12.345f * engine::kDegToRad;
  EXPECT_NEAR(Helper::getAngle({std::sin(theta), 0.0f, std::cos(theta)}), 12.34f, 1e-4f);
  EXPECT_NEAR(Helper::Get2DAngle({std::cos(theta), std::sin(theta), 0.0f}), 12.35f, 1e-4f);
}

TEST(Helper, Get180AnlgeByWholeTurns) {
  struct Case {
    float in;
    float out;
  };
  // Both ends of the range are kept as they are: 540 loses one turn and stays 180, while -900
  // gains two and stays -180.
  for (const Case c : {Case{180, 180}, Case{181, -179}, Case{-180, -180}, Case{-181, 179}, Case{540, 180},
                       Case{-900, -180}, Case{725, 5}, Case{3600.5f, 0.5f}})
    EXPECT_NEAR(Helper::Get180Anlge(c.in), c.out, 1e-3f) << c.in;
  // Near 1e12 neighbouring floats are 65536 apart, so subtracting 360 repeatedly would never
  // change the value. Only the range of the result is checked.
  const float huge = Helper::Get180Anlge(1e12f);
  EXPECT_GE(huge, -180.0f);
  EXPECT_LE(huge, 180.0f);
}

TEST(Helper, PositionsAndDirectionsFromAngle) {
  // Degrees, counterclockwise in the xy plane: y is 2 + 3 * sin(90) = 5, and z is carried over
  // from the centre unchanged.
  const Vec3 p = Helper::GetPositionFromAngle({1, 2, 5}, 90.0f, 3.0f);
  EXPECT_NEAR(p.x, 1.0f, 1e-5f);
  EXPECT_NEAR(p.y, 5.0f, 1e-5f);
  EXPECT_EQ(p.z, 5.0f);
  const Vec3 d = Helper::GetDirectionFromAngle(180.0f);
  EXPECT_NEAR(d.x, -1.0f, 1e-5f);
  EXPECT_NEAR(d.y, 0.0f, 1e-5f);
  EXPECT_EQ(d.z, 0.0f);
  EXPECT_NEAR(Helper::Cos(60.0f), 0.5f, 1e-6f);
  EXPECT_NEAR(Helper::Sin(30.0f), 0.5f, 1e-6f);
}

TEST(Helper, ConvertTimer) {
  struct Case {
    int seconds;
    const char* text;
  };
  // The hours field appears from 3600 on, and whole days are dropped: 90061 is 25:01:01 and reads
  // 01:01:01. A negative time gives empty text.
  for (const Case c : {Case{59, "00:59"}, Case{0, "00:00"}, Case{3599, "59:59"}, Case{3600, "01:00:00"},
                       Case{86399, "23:59:59"}, Case{90061, "01:01:01"}, Case{-1, ""}})
    EXPECT_EQ(Helper::ConvertTimer(c.seconds), c.text) << c.seconds;
}

TEST(Helper, ConvertNumberToOrdinal) {
  struct Case {
    int number;
    const char* text;
  };
  // 11, 12 and 13 take "th" whatever their last digit, also after a hundred. Zero and negatives
  // get no suffix.
  for (const Case c : {Case{1, "1st"}, Case{2, "2nd"}, Case{3, "3rd"}, Case{4, "4th"}, Case{11, "11th"},
                       Case{12, "12th"}, Case{13, "13th"}, Case{21, "21st"}, Case{22, "22nd"}, Case{111, "111th"},
                       Case{112, "112th"}, Case{0, "0"}, Case{-5, "-5"}})
    EXPECT_EQ(Helper::ConvertNumberToOrdinal(c.number), c.text) << c.number;
}

TEST(Helper, GetTranslationFallsBackToTheKey) {
  engine::Localization::Current().SetLanguage("en", {{"play", "Play"}, {"blank", ""}});
  EXPECT_EQ(Helper::GetTranslation("play"), "Play");
  EXPECT_EQ(Helper::GetTranslation("blank"), "blank");
  EXPECT_EQ(Helper::GetTranslation("missing_key"), "missing_key");
  // Clears the shared table so later tests don't see these strings. The checks above are EXPECT,
  // not ASSERT, so a failure still reaches this line.
  engine::Localization::Current().SetLanguage("", {});
}

}  // namespace
}  // namespace gorvo

namespace gorvo {
namespace {

TEST(HelperCounters, SumsAndConversionsStopAtTheEndsOfTheIntRange) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  EXPECT_EQ(Helper::SaturatingAdd(kMax, 1), kMax);
  EXPECT_EQ(Helper::SaturatingAdd(kMax - 5, 3), kMax - 2);
  EXPECT_EQ(Helper::SaturatingAdd(kMin, -1), kMin);
  EXPECT_EQ(Helper::SaturatingAdd(-3, 10), 7);
  EXPECT_EQ(Helper::SaturatingInt(3e9), kMax);
  EXPECT_EQ(Helper::SaturatingInt(-3e9), kMin);
  EXPECT_EQ(Helper::SaturatingInt(41.9), 41);
  // NaN fails every ordered comparison, so range checks alone would not catch it.
  EXPECT_EQ(Helper::SaturatingInt(std::nan("")), 0);
}

TEST(HelperTest, UpgradeStepsAddOneStepMorePerBlockOfFive) {
  for (std::int64_t first : {0, 1, 3}) {
    double looped = 0.0;
    for (std::int64_t count = 0; count <= 23; ++count) {
      // Compared before the addition, because looped then holds the steps for first up to first +
      // count - 1. With first 3 and count 3 that is 1 + 1 + 2 = 4.
      EXPECT_EQ(Helper::UpgradeSteps(first, count), looped) << "first " << first << ", count " << count;
      looped += static_cast<double>((first + count) / 5 + 1);
    }
  }
  EXPECT_EQ(Helper::UpgradeSteps(1, 5), 6) << "1 + 1 + 1 + 1 + 2";
  EXPECT_EQ(Helper::UpgradeSteps(0, 6), 7) << "1 + 1 + 1 + 1 + 1 + 2";
  EXPECT_EQ(Helper::UpgradeSteps(0, -4), 0);
  // A hostile count comes back at once, and finite.
  EXPECT_GT(Helper::UpgradeSteps(1, std::numeric_limits<int>::max()), 1e17);
}

}  // namespace
}  // namespace gorvo
