/*
 * Checks the player profile: its JSON form, and the daily login calendar, lucky wheel, upgrades
 * and check points that work on it. Reading treats bad input in two ways: text of the wrong shape
 * is refused with an error, while a number out of range is clamped and logged and the rest is
 * kept. Methods that change the profile also write it to the preferences, which the tests confirm
 * by reading the save back and comparing it with the object in memory. The time is passed in, so
 * days go by without waiting, and only the local zone comes from the process environment.
 */
#include "core/records/DataPlayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <vector>

#include "HostileRecordCases.h"
#include "RecordExpectations.h"
#include "ScopedGamePrefs.h"
#include "core/common/Constant.h"
#include "engine/base/Log.h"

namespace gorvo {
namespace {

using namespace std::chrono_literals;
using engine::DateTime;

// A literal that does not parse fails the test and yields Min, so the caller goes on without
// reading an empty optional.
DateTime At(const char* text) {
  std::optional<DateTime> t = DateTime::Parse(text);
  EXPECT_TRUE(t.has_value()) << text;
  return t.value_or(DateTime::Min());
}

// Pins the local zone (UTC unless a test says otherwise), so calendar days do not depend on the
// machine's zone; restores it afterwards.
class DataPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string because the pointer from getenv may go stale once setenv changes the
    // variable.
    if (const char* tz = std::getenv("TZ")) savedZone_ = tz;
    setenv("TZ", Zone(), 1);
    // The C library picks up the changed TZ here.
    tzset();
  }
  void TearDown() override {
    // A TZ that was absent is removed rather than set to an empty string, which would not mean the
    // same as the machine's own zone.
    if (savedZone_)
      setenv("TZ", savedZone_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  virtual const char* Zone() const { return "UTC0"; }

  // What the last save wrote, read back.
  DataPlayer Saved() const {
    // Read from the store, not from `player`, so a change that was made in memory but not saved
    // makes the comparison fail.
    engine::Result<DataPlayer> saved = ReadPlayerData(prefs.store.GetString(Constant::PLAYER_DATA()), "saved");
    EXPECT_TRUE(saved.ok()) << saved.error();
    return saved.ok() ? saved.value() : DataPlayer{};
  }

  testing::ScopedGamePrefs prefs;
  DataPlayer player;

 private:
  std::optional<std::string> savedZone_;
};

TEST_F(DataPlayerTest, WhatTheGameWritesReadsBackEqual) {
  DataPlayer played;
  played.heropieces = 1234;
  played.totalDie = 7;
  played.checkPointSelect = 2;
  played.soundSetting = false;
  played.IsPlayTut = true;
  // The fraction, the half-hour offset and the gap in the claimed days are there to catch a writer
  // that rounds or simplifies.
  played.nextFreeLuckyWheel = At("2026-12-22T20:45:00.250000Z");
  played.nextDay = At("2026-12-23T00:00:00+05:30");
  played.dailyLoginReceived = {true, true, false, true, false, false, false};
  played.dailyLoginToDay = 3;
  played.maxLevelReach = 40;
  played.dicGlobalUpgrade[EGlobalUpgrade::Loot] = 5;
  played.rated = true;
  // The untouched profile makes the trip too, with its dates still at their defaults.
  for (const DataPlayer& original : {DataPlayer{}, played}) {
    engine::Result<DataPlayer> back = ReadPlayerData(WritePlayerData(original), "profile");
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(back.value(), original);
  }
}

TEST_F(DataPlayerTest, ReadsTheStoredForm) {
  constexpr const char* kSaved = R"({
    "heropieces": 50, "totalEnemyKill": 0, "totalDie": 3, "maxCoinInGame": 0, "checkPointSelect": 1,
    "vibrateSetting": false, "soundSetting": true, "musicSetting": false,
    "nextFreeLuckyWheel": "0001-01-01T00:00:00", "IsPlayTut": true,
    "nextDay": "2026-12-23T00:00:00+01:00",
    "dailyLoginReceived": [true, true, false, false, false, false, false],
    "dailyLoginToDay": 3, "maxLevelReach": 24,
    "dicGlobalUpgrade": {"Damage": 2, "Hp": 1, "Loot": 0},
    "rated": false, "openedGDPR": true, "aLaterField": 1
  })";
  // The text also holds a key the profile does not know, aLaterField, and reading must pass over
  // it.
  engine::Result<DataPlayer> read = ReadPlayerData(kSaved, "profile");
  ASSERT_TRUE(read.ok()) << read.error();
  const DataPlayer& p = read.value();
  EXPECT_EQ(p.heropieces, 50);
  EXPECT_EQ(p.totalDie, 3);
  EXPECT_EQ(p.checkPointSelect, 1);
  EXPECT_FALSE(p.vibrateSetting);
  EXPECT_FALSE(p.musicSetting);
  EXPECT_TRUE(p.nextFreeLuckyWheel.IsMin());
  EXPECT_TRUE(p.IsPlayTut);
  // Midnight at +01:00 is 23:00 UTC on the day before; the offset itself is kept as well, as 60
  // minutes.
  EXPECT_EQ(p.nextDay.UnixMicros(), At("2026-12-22T23:00:00Z").UnixMicros());
  EXPECT_EQ(p.nextDay.OffsetMinutes(), 60);
  // Days are counted from 1, so day 2 is the second element, true, and day 3 the third, false.
  EXPECT_TRUE(p.IsReceivedDailyLogin(2));
  EXPECT_FALSE(p.IsReceivedDailyLogin(3));
  EXPECT_EQ(p.dailyLoginToDay, 3);
  EXPECT_EQ(p.maxLevelReach, 24);
  EXPECT_EQ(p.GetGlobalUpgradeLevel(EGlobalUpgrade::Damage), 2);
  // An upgrade is worth 10 per level, so Hp at level 1 gives 10.
  EXPECT_EQ(p.GetGlobalUpradeValue(EGlobalUpgrade::Hp), 10);
  EXPECT_TRUE(p.openedGDPR);
}

TEST_F(DataPlayerTest, AbsentKeysKeepTheDefaults) {
  engine::Result<DataPlayer> empty = ReadPlayerData("{}", "profile");
  ASSERT_TRUE(empty.ok()) << empty.error();
  EXPECT_EQ(empty.value(), DataPlayer{});
  EXPECT_TRUE(empty->soundSetting);
  EXPECT_EQ(empty->maxLevelReach, 1);
  EXPECT_EQ(empty->dicGlobalUpgrade.size(), 3u);

  engine::Result<DataPlayer> partial = ReadPlayerData(R"({"dicGlobalUpgrade": {"Hp": 4}})", "profile");
  ASSERT_TRUE(partial.ok()) << partial.error();
  EXPECT_EQ(partial->GetGlobalUpgradeLevel(EGlobalUpgrade::Hp), 4);
  // The text names Hp alone, yet Damage and Loot keep their entries: stored levels are laid over
  // the defaults and do not replace the map.
  EXPECT_EQ(partial->dicGlobalUpgrade.size(), 3u);
}

TEST_F(DataPlayerTest, RefusesHostileAndOutOfRangeText) {
  std::vector<testing::HostileCase> cases = testing::HostileRecordCases("heropieces");
  // The array must have exactly seven elements; a shorter one is refused, not filled up.
  cases.push_back({"six days", R"({"dailyLoginReceived": [true, true, true, true, true, true]})",
                   "/dailyLoginReceived: expected an array of 7 elements"});
  cases.push_back({"a day as 1", R"({"dailyLoginReceived": [1, false, false, false, false, false, false]})",
                   "/dailyLoginReceived/0: expected a boolean"});
  cases.push_back(
      {"unknown upgrade", R"({"dicGlobalUpgrade": {"Speed": 1}})", "expected a key among Damage, Hp, Loot"});
  // A real date needs its zone. The stored form above shows the one without a zone that is read,
  // 0001-01-01T00:00:00, which stands for Min.
  cases.push_back({"date without zone", R"({"nextDay": "2026-12-22T21:45:00"})", "/nextDay: expected a date-time"});
  cases.push_back({"date as number", R"({"nextFreeLuckyWheel": 0})", "/nextFreeLuckyWheel: expected a date-time"});
  for (const testing::HostileCase& c : cases) {
    SCOPED_TRACE(c.label);
    engine::Result<DataPlayer> read = ReadPlayerData(c.text, "profile.json");
    ASSERT_FALSE(read.ok());
    // The error must name both the source passed in and the place or reason, so that a bad save
    // can be traced.
    EXPECT_NE(read.error().find("profile.json"), std::string::npos) << read.error();
    EXPECT_NE(read.error().find(c.expected), std::string::npos) << read.error();
  }
}

TEST_F(DataPlayerTest, ClampsNumbersOutOfRangeAndKeepsTheRest) {
  struct Case {
    std::string label;
    std::string member;
    // A plain function pointer is enough, as the lambdas below capture nothing.
    int (*field)(const DataPlayer&);
    int expected;
  };
  const auto heropieces = [](const DataPlayer& p) { return p.heropieces; };
  std::vector<Case> cases;
  for (const testing::ClampCase& c : testing::OutOfRangeCountCases())
    cases.push_back({"hero pieces " + c.label, "\"heropieces\": " + c.value, heropieces, c.expected});
  cases.push_back(
      {"check point -1", R"("checkPointSelect": -1)", [](const DataPlayer& p) { return p.checkPointSelect; }, 0});
  // The day stays within 0 to 7, so 8 becomes 7 and -2 becomes 0.
  cases.push_back({"day 8", R"("dailyLoginToDay": 8)", [](const DataPlayer& p) { return p.dailyLoginToDay; }, 7});
  cases.push_back({"day -2", R"("dailyLoginToDay": -2)", [](const DataPlayer& p) { return p.dailyLoginToDay; }, 0});
  cases.push_back({"negative upgrade", R"("dicGlobalUpgrade": {"Hp": -2})",
                   [](const DataPlayer& p) { return p.GetGlobalUpgradeLevel(EGlobalUpgrade::Hp); }, 0});
  // The level is capped so that ten times it still fits an int: 2147483647 / 10 is 214748364,
  // which gives 2147483640.
  cases.push_back({"upgrade whose percent overflows", R"("dicGlobalUpgrade": {"Damage": 1e12})",
                   [](const DataPlayer& p) { return p.GetGlobalUpradeValue(EGlobalUpgrade::Damage); },
                   std::numeric_limits<int>::max() / 10 * 10});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    engine::LogCapture log;
    // Two good values stand beside the bad one, to show that clamping one member leaves the others
    // as read.
    engine::Result<DataPlayer> read =
        ReadPlayerData(R"({"maxLevelReach": 24, "IsPlayTut": true, )" + c.member + "}", "profile");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(c.field(read.value()), c.expected);
    EXPECT_EQ(read->maxLevelReach, 24);
    EXPECT_TRUE(read->IsPlayTut);
    testing::ExpectOneClampLine(log, "profile");
  }
}

// ---- Daily login

TEST_F(DataPlayerTest, FreshProfileStartsOnDayOneWithoutThePopup) {
  DateTime now = At("2026-12-22T10:00:00Z");
  player.CheckNewDay(now);
  EXPECT_EQ(player.dailyLoginToDay, 1);
  // Day one is open and its gift unclaimed, but the popup stays away; in the next test it shows on
  // day 2.
  EXPECT_FALSE(player.ShowPopupDaily());
  EXPECT_FALSE(player.IsReceivedToDayGift());
  EXPECT_EQ(player.nextDay, engine::LocalMidnight(now, 1));
  EXPECT_EQ(Saved(), player);
}

TEST_F(DataPlayerTest, CalendarMovesOnlyToTheFirstUnclaimedGift) {
  DateTime day = At("2026-12-22T10:00:00Z");
  player.CheckNewDay(day);
  player.SetReceivedDailyLoginGift();  // day 1
  EXPECT_EQ(Saved(), player);
  // Noon on the same day lies before nextDay, so even a claimed gift does not move the calendar.
  player.CheckNewDay(day + 2h);  // same calendar day
  EXPECT_EQ(player.dailyLoginToDay, 1);

  day = day + 24h;
  player.CheckNewDay(day);
  EXPECT_EQ(player.dailyLoginToDay, 2);
  EXPECT_TRUE(player.ShowPopupDaily());
  player.SetReceivedDailyLoginGift();
  EXPECT_FALSE(player.ShowPopupDaily());

  // From the 23rd to the 27th. The calendar goes from 2 to 3, not to 6: days away cost the player
  // no gift.
  day = day + 4 * 24h;  // three calendar days skipped
  player.CheckNewDay(day);
  EXPECT_EQ(player.dailyLoginToDay, 3);
  EXPECT_TRUE(player.DailyLoginIsToDay(3));
  EXPECT_EQ(Saved(), player);

  // Each round claims the open gift and lets one day pass. After gift 7 there is no unclaimed one
  // to move to, so the day stays at 7.
  for (int gift = 3; gift <= 7; ++gift) {
    EXPECT_EQ(player.dailyLoginToDay, gift);
    player.SetReceivedDailyLoginGift();
    day = day + 24h;
    player.CheckNewDay(day);
  }
  EXPECT_EQ(player.dailyLoginToDay, 7);  // all seven claimed: the calendar stays
  EXPECT_TRUE(player.IsReceivedToDayGift());
  EXPECT_FALSE(player.ShowPopupDaily());
}

// The calendar turns at local midnight, wherever the player is.
class DataPlayerLocalZone : public DataPlayerTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // SetUp runs once the object is fully built, so its call to Zone() reaches this override.
  const char* Zone() const override { return GetParam(); }
};

TEST_P(DataPlayerLocalZone, DayRollsOverExactlyAtLocalMidnight) {
  DateTime start = At("2026-12-22T12:00:00Z");
  player.CheckNewDay(start);
  const DateTime midnight = player.nextDay;
  ASSERT_EQ(midnight, engine::LocalMidnight(start, 1));
  // The offset has to be the one in force at that midnight, which need not be the one at the time
  // of the check.
  EXPECT_EQ(midnight.OffsetMinutes(), engine::LocalOffsetMinutes(midnight));
  // Eleven characters cover the date and the T, so the eight after them are the time of day.
  EXPECT_EQ(midnight.ToString().substr(11, 8), "00:00:00");  // written as the local midnight
  player.SetReceivedDailyLoginGift();

  // The times go in as UTC, so the result is right only if the instant is compared and not the
  // clock reading.
  EXPECT_EQ(player.CooldownNewDay((midnight - 90s).ToUtc()), 90);
  player.CheckNewDay((midnight - 1s).ToUtc());
  EXPECT_EQ(player.dailyLoginToDay, 1);
  EXPECT_EQ(player.nextDay, midnight);

  player.CheckNewDay((midnight + 1s).ToUtc());
  EXPECT_EQ(player.dailyLoginToDay, 2);
  // The next midnight is counted from the new day, not from the old nextDay value carried along.
  EXPECT_EQ(player.nextDay, engine::LocalMidnight(midnight + 1s, 1));
  // Exactly 24 hours, because none of the zones below changes its clocks in December.
  EXPECT_EQ(player.nextDay - midnight, DateTime::Duration(24h));
}

// POSIX zone strings count westward: AEST-10 is ten hours ahead of UTC and EST5 five behind. Noon
// UTC is thus 22:00 in the first and 07:00 in the second, so the next midnight falls at 14:00Z the
// same day or 05:00Z the day after.
INSTANTIATE_TEST_SUITE_P(Zones, DataPlayerLocalZone,
                         ::testing::Values("UTC0", "AEST-10", "EST5", "NPT-5:45", "CET-1CEST,M3.5.0,M10.5.0/3"));

// ---- Lucky wheel, upgrades, check points

TEST_F(DataPlayerTest, LuckyWheelIsFreeAgainAfterTheCooldown) {
  DateTime now = At("2026-12-22T21:45:00+01:00");
  // The default date is Min, so the first spin is free.
  EXPECT_TRUE(player.IsFreeLuckyWheel(now));
  player.SetNextFreeWheel(now);
  // 21:45 at +01:00 is 20:45 UTC, and the one-hour cooldown makes it 21:45Z.
  EXPECT_EQ(player.nextFreeLuckyWheel.ToString(), "2026-12-22T21:45:00Z");  // kept in UTC
  EXPECT_FALSE(player.IsFreeLuckyWheel(now + 59min));
  // At exactly 60 minutes the wheel is still closed: the time must have passed, not just been
  // reached.
  EXPECT_FALSE(player.IsFreeLuckyWheel(now + 60min));
  EXPECT_TRUE(player.IsFreeLuckyWheel(now + 60min + 1s));
  EXPECT_EQ(Saved(), player);
}

TEST_F(DataPlayerTest, GlobalUpgradesGainALevelAndSave) {
  player.UpgradeGlobal(EGlobalUpgrade::Damage);
  player.UpgradeGlobal(EGlobalUpgrade::Damage);
  EXPECT_EQ(player.GetGlobalUpgradeLevel(EGlobalUpgrade::Damage), 2);
  // Two levels at 10 each.
  EXPECT_EQ(player.GetGlobalUpradeValue(EGlobalUpgrade::Damage), 20);
  EXPECT_EQ(player.GetGlobalUpgradeLevel(EGlobalUpgrade::Loot), 0);
  EXPECT_EQ(Saved(), player);
}

TEST_F(DataPlayerTest, EndlessRecordSelectsTheLastCheckPointStartedBeforeIt) {
  // A check point counts only if its start lies strictly before the wave. Wave 25 has 1, 11 and 21
  // before it, so index 2; wave 21 does not count its own start and gets index 1.
  const std::vector<int> levelStarts{1, 11, 21, 31};
  struct Case {
    int maxLevelReach;
    int wave;
    int expectedMax;
    int expectedSelect;
  };
  for (const Case& c : {
           Case{1, 25, 25, 2},
           Case{1, 21, 21, 1},
           Case{25, 10, 25, 0},  // fewer days than the record: nothing changes
           Case{25, 25, 25, 0},
           Case{20, 40, 40, 3},
       }) {
    SCOPED_TRACE(c.wave);
    // Clears the previous case's save, so that Saved() can only find what this case wrote.
    prefs.store.DeleteAll();
    DataPlayer p;
    p.maxLevelReach = c.maxLevelReach;
    p.SetEndlessRecord(c.wave, levelStarts);
    EXPECT_EQ(p.maxLevelReach, c.expectedMax);
    EXPECT_EQ(p.checkPointSelect, c.expectedSelect);
    EXPECT_EQ(Saved(), p);  // saved in every case
  }
}

TEST_F(DataPlayerTest, CheckPointSelectionStaysInTheList) {
  const std::vector<int> levelStarts{1, 11, 21};
  player.maxLevelReach = 15;
  EXPECT_FALSE(player.ShowPrevious());
  EXPECT_TRUE(player.ShowNext(3));
  // Already at the first, so stepping back stays at 0.
  player.PreviousCheckPoint(3);
  EXPECT_EQ(player.checkPointSelect, 0);
  player.NextCheckPoint(3);
  // Index 1 starts at 11, within the 15 reached. Index 2, selected below, starts at 21 and is
  // locked, though it can still be selected.
  EXPECT_TRUE(player.CheckPointUnlocked(levelStarts));
  player.NextCheckPoint(3);
  // The third step has nowhere to go and stays at 2, the last of three.
  player.NextCheckPoint(3);
  EXPECT_EQ(player.checkPointSelect, 2);
  EXPECT_FALSE(player.ShowNext(3));
  EXPECT_FALSE(player.CheckPointUnlocked(levelStarts));
  EXPECT_EQ(Saved(), player);

  // An index past the list, put there directly, must read as locked instead of reaching beyond the
  // vector.
  player.checkPointSelect = 9;
  EXPECT_FALSE(player.CheckPointUnlocked(levelStarts));
  player.ClampCheckPoint(3);
  EXPECT_EQ(player.checkPointSelect, 2);
  // With no check points at all the index becomes 0, not the -1 that count minus one would give.
  player.ClampCheckPoint(0);
  EXPECT_EQ(player.checkPointSelect, 0);
}

}  // namespace
}  // namespace gorvo
