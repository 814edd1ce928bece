/*
 * Checks that DateTime carries an instant together with a zone offset, and that parsing, printing,
 * arithmetic and JSON respect both. Expectations on fixed dates mostly go through At(), which
 * turns a literal into a value, so a fault in Parse shows up far beyond the parsing tests. The
 * DateTimeLocalZone fixture replaces the process-wide TZ variable around its test, because local
 * midnight and local offset depend on it. The last test reads the real clock and therefore
 * compares values with each other instead of with constants.
 */
#include "engine/storage/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>

using namespace gorvo::engine;
using namespace std::chrono_literals;

namespace {

DateTime At(const char* text) {
  auto t = DateTime::Parse(text);
  // A fatal ASSERT needs a void function, so a bad literal is recorded as a failure and the
  // minimum is returned to let the test run on.
  EXPECT_TRUE(t.has_value()) << text;
  return t.value_or(DateTime::Min());
}

}  // namespace

TEST(DateTime, WritesWhatItReads) {
  for (const char* text : {
           "2026-12-22T21:45:00+01:00",
           "2026-12-22T20:45:00Z",
           "2026-12-22T21:45:00.250000+01:00",
           "2024-02-29T08:00:00-09:30",
           "1969-12-31T23:59:59.999999Z",
           "0001-01-01T00:00:00",
           "9999-12-31T23:59:59.999999Z",
       }) {
    SCOPED_TRACE(text);
    std::optional<DateTime> t = DateTime::Parse(text);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->ToString(), text);
    // Equality covers the offset as well as the instant, so a zone lost or changed on the way
    // through text fails here.
    EXPECT_EQ(DateTime::Parse(t->ToString()), t);
  }
}

TEST(DateTime, KeepsInstantAndZoneApart) {
  DateTime local = At("2026-12-22T21:45:00+01:00");
  DateTime utc = At("2026-12-22T20:45:00Z");
  EXPECT_EQ(local.UnixMicros(), utc.UnixMicros());
  EXPECT_EQ(local.OffsetMinutes(), 60);
  // Same moment, different offset: the two are unequal. Compare UnixMicros, or convert both with
  // ToUtc, to ask whether two values name the same moment.
  EXPECT_NE(local, utc);
  EXPECT_EQ(local.ToUtc(), utc);
  EXPECT_EQ(utc.UnixSeconds(), 1797972300);
  // Half a second before the epoch is -500000 microseconds; flooring gives -1, where plain integer
  // division would give 0.
  EXPECT_EQ(At("1969-12-31T23:59:59.5Z").UnixSeconds(), -1);  // rounds toward the past
  EXPECT_EQ(At("2026-12-22T21:45:00.1234567+01:00").ToString(), "2026-12-22T21:45:00.123456+01:00");
  EXPECT_EQ((local + 90min) - utc, DateTime::Duration(90min));
  EXPECT_LT(utc, utc + 1us);
}

TEST(DateTime, MinimumIsWrittenWithoutZone) {
  EXPECT_TRUE(DateTime().IsMin());
  EXPECT_EQ(DateTime::Min().ToString(), "0001-01-01T00:00:00");
  EXPECT_EQ(At("0001-01-01T00:00:00"), DateTime::Min());
  // The minimum absorbs changes: moving it to another zone adds no offset, and subtracting from it
  // stops there instead of wrapping.
  EXPECT_EQ(DateTime::Min().InZone(-300), DateTime::Min());
  EXPECT_EQ(DateTime::Min() - 1h, DateTime::Min());
  EXPECT_EQ(nlohmann::json(DateTime::Min()).dump(), "\"0001-01-01T00:00:00\"");
  EXPECT_EQ(nlohmann::json(At("2026-12-22T20:45:00Z")).dump(), "\"2026-12-22T20:45:00Z\"");
}

TEST(DateTime, RefusesMalformedText) {
  for (const char* text : {
           "",
           "2026-12-22T21:45:00",  // a zone is required except for the minimum
           "2026-12-22 21:45:00Z",
           "2026-12-22t21:45:00Z",
           "2026-02-29T00:00:00Z",  // not a leap year
           "2026-13-01T00:00:00Z",
           "2026-12-22T24:00:00Z",
           "2026-12-22T21:60:00Z",
           "2026-12-22T21:45:60Z",
           "2026-12-22T21:45:00+01",
           "2026-12-22T21:45:00+0100",
           "2026-12-22T21:45:00+15:00",
           "2026-12-22T21:45:00.Z",
           "2026-12-22T21:45:00.1234567890Z",
           "2026-12-22T21:45:00Zjunk",
           "0001-01-01T00:00:00+01:00",  // before the minimum
           "0000-12-31T23:00:00Z",
           "+2026-12-22T21:45:00Z",
       }) {
    EXPECT_FALSE(DateTime::Parse(text).has_value()) << text;
  }
}

class DateTimeLocalZone : public ::testing::Test {
 protected:
  // Central European time with its daylight-saving rule; a POSIX rule needs no zone database.
  void SetUp() override {
    // Copied into a string before setenv runs, since the pointer from getenv may not survive a
    // change to the variable.
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
    // POSIX counts offsets westward, so "CET-1" means one hour ahead of UTC. Summer time runs from
    // the last Sunday of March to the last Sunday of October.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
  }
  void TearDown() override {
    if (saved_)
      setenv("TZ", saved_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  std::optional<std::string> saved_;
};

TEST_F(DateTimeLocalZone, LocalMidnightFollowsTheLocalCalendar) {
  struct Case {
    const char* instant;
    int addDays;
    const char* midnight;
  };
  for (const Case& c : {
           Case{"2026-12-22T21:45:00Z", 0, "2026-12-22T00:00:00+01:00"},
           Case{"2026-12-22T23:30:00Z", 0, "2026-12-23T00:00:00+01:00"},  // already the 23rd locally
           Case{"2026-12-22T21:45:00Z", 1, "2026-12-23T00:00:00+01:00"},
           Case{"2026-12-31T12:00:00Z", 1, "2027-01-01T00:00:00+01:00"},
           Case{"2026-03-29T12:00:00Z", 0, "2026-03-29T00:00:00+01:00"},  // the 23-hour day
           Case{"2026-03-29T12:00:00Z", 1, "2026-03-30T00:00:00+02:00"},
           Case{"2026-10-25T12:00:00Z", 1, "2026-10-26T00:00:00+01:00"},  // the 25-hour day
       }) {
    SCOPED_TRACE(c.instant);
    // The offset printed must be the one in force at that midnight, not at the given instant:
    // 2026-03-29T12:00Z is already +02:00 locally, yet that day began at +01:00.
    EXPECT_EQ(LocalMidnight(At(c.instant), c.addDays).ToString(), c.midnight);
  }
  // The day runs from 23:00Z on the 28th to 22:00Z on the 29th, so adding a fixed 24 hours would
  // miss the next midnight.
  EXPECT_EQ(LocalMidnight(At("2026-03-29T12:00:00Z"), 1) - LocalMidnight(At("2026-03-29T12:00:00Z")),
            DateTime::Duration(23h));
  EXPECT_EQ(At("2026-07-01T10:00:00Z").ToLocal().ToString(), "2026-07-01T12:00:00+02:00");
  EXPECT_EQ(LocalOffsetMinutes(At("2026-01-01T10:00:00Z")), 60);
}

TEST(DateTime, NowIsTheUtcInstantInTheLocalZone) {
  DateTime before = DateTime::UtcNow();
  DateTime now = DateTime::Now();
  EXPECT_GE(now.UnixMicros(), before.UnixMicros());
  // Uses whatever zone the machine has, so the offset is checked against LocalOffsetMinutes for
  // the same instant.
  EXPECT_EQ(now.OffsetMinutes(), LocalOffsetMinutes(now));
  EXPECT_EQ(before.OffsetMinutes(), 0);
}
