#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "core/common/EGlobalUpgrade.h"
#include "engine/data/Result.h"
#include "engine/storage/DateTime.h"

namespace gorvo {

namespace engine {
class JsonReader;
}

// The persistent profile. Field names are the JSON keys (ReadPlayerData / WritePlayerData); a
// default-constructed profile is a new player's. The player object owns the one live profile
// and does what must notify (events, sounds, effects); every change here saves at once through
// SaveData, into the game's preferences store (GamePrefs).
//
// Times: operations that read the clock take `now` (an instant, any zone), the current time by
// default; tests pass their own.
struct DataPlayer {
  static constexpr int kDailyLoginDays = 7;

  int heropieces = 0;      // never below 0
  int totalEnemyKill = 0;  // stored; nothing adds to it
  int totalDie = 0;
  int maxCoinInGame = 0;  // stored; nothing raises it
  int checkPointSelect = 0;
  bool vibrateSetting = true;
  bool soundSetting = true;
  bool musicSetting = true;
  engine::DateTime nextFreeLuckyWheel;  // UTC; Min() until the first paid-for wait
  bool IsPlayTut = false;
  engine::DateTime nextDay;  // the local midnight that starts the next daily-login day
  std::array<bool, kDailyLoginDays> dailyLoginReceived{};
  int dailyLoginToDay = 0;  // 1 ... 7 once CheckNewDay has run
  int maxLevelReach = 1;
  std::map<EGlobalUpgrade, int> dicGlobalUpgrade = ZeroedUpgrades();
  bool rated = false;
  bool openedGDPR = false;  // stored; nothing reads it

  // Writes the whole profile under Constant::PLAYER_DATA(); a failure is logged.
  void SaveData() const;

  // ---- Daily login

  // When `now` is past nextDay (as instants, so the calendar turns exactly at local midnight in
  // any zone): nextDay becomes the next local midnight and the calendar moves to the first
  // unclaimed gift (it stays on 7 once all are claimed). Saves when anything changed.
  void CheckNewDay(engine::DateTime now = engine::DateTime::UtcNow());
  // Whole seconds until nextDay, truncated toward zero (and into the range of int).
  int CooldownNewDay(engine::DateTime now = engine::DateTime::UtcNow()) const;
  bool IsReceivedDailyLogin(int day) const;  // day 1 ... 7; false outside
  bool DailyLoginIsToDay(int day) const { return day == dailyLoginToDay; }
  bool IsReceivedToDayGift() const { return IsReceivedDailyLogin(dailyLoginToDay); }
  // Today's gift is unclaimed and today is not calendar day 1 (that popup never opens by itself).
  bool ShowPopupDaily() const { return !IsReceivedToDayGift() && dailyLoginToDay > 1; }
  void SetReceivedDailyLoginGift();

  // ---- Lucky wheel

  bool IsFreeLuckyWheel(engine::DateTime now = engine::DateTime::UtcNow()) const;
  // The next free spin LUCKY_WHEEL_COOLDOWN hours from now (kept in UTC).
  void SetNextFreeWheel(engine::DateTime now = engine::DateTime::UtcNow());

  // ---- Global upgrades

  // The record's part: one level more, saved. The player object then emits
  // ON_ADD_GLOBAL_UPGRADE, plays the upgrade sound and spawns the upgrade effect.
  void UpgradeGlobal(EGlobalUpgrade type);
  int GetGlobalUpgradeLevel(EGlobalUpgrade type) const;
  int GetGlobalUpradeValue(EGlobalUpgrade type) const { return GetGlobalUpgradeLevel(type) * 10; }  // percent

  // ---- Check points: `levelStarts` is the levelStart of each authored check point, in order.

  // A run that survived `wave` days: a new record also selects the last check point starting
  // strictly before `wave`. Saves in every case.
  void SetEndlessRecord(int wave, std::span<const int> levelStarts);
  void ClampCheckPoint(int checkPointCount);
  bool ShowPrevious() const { return checkPointSelect > 0; }
  bool ShowNext(int checkPointCount) const { return checkPointSelect < checkPointCount - 1; }
  // False when the selection is outside the list.
  bool CheckPointUnlocked(std::span<const int> levelStarts) const;
  void NextCheckPoint(int checkPointCount);
  void PreviousCheckPoint(int checkPointCount);

  bool operator==(const DataPlayer&) const = default;

 private:
  static std::map<EGlobalUpgrade, int> ZeroedUpgrades();
};

// Strict reading of the JSON form (types and ranges checked, absent keys keep the defaults,
// unknown keys skipped); `source` names the text in messages. Never throws.
engine::Result<DataPlayer> ReadPlayerData(std::string_view text, std::string_view source);
std::string WritePlayerData(const DataPlayer& data);

void ReadJson(engine::JsonReader& reader, DataPlayer& data);

}  // namespace gorvo
