/*
 * Holds the rules of the player's profile and its JSON form. Most changing methods edit the fields
 * and then write the whole record to the current scene's preferences store through SaveData.
 * Callers pass in the time and the check-point list, so the rules read no clock or table
 * themselves. ReadJson and WritePlayerData each spell out the keys, so a new field has to be added
 * to both under the same name.
 */
#include "core/records/DataPlayer.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "core/common/Constant.h"
#include "core/common/GamePrefs.h"
#include "core/records/SaveStorage.h"
#include "engine/base/Log.h"
#include "engine/data/JsonReader.h"
#include "engine/storage/Json.h"

namespace gorvo {

// Gives each upgrade an explicit level 0, so new enum members are included without a change here.
std::map<EGlobalUpgrade, int> DataPlayer::ZeroedUpgrades() {
  std::map<EGlobalUpgrade, int> out;
  for (const auto& m : engine::EnumMembers<EGlobalUpgrade>()) out.emplace(m.value, 0);
  return out;
}

void DataPlayer::SaveData() const {
  // A failed save is only logged: the change stays in memory and the caller is not told.
  engine::Result<void> saved = SavePlayerData(GamePrefs(), *this);
  if (!saved) engine::Log::Error("{}", saved.error());
}

void DataPlayer::CheckNewDay(engine::DateTime now) {
  // Instants, not wall readings: nextDay carries its local offset, `now` is usually UTC.
  if (now.UnixMicros() > nextDay.UnixMicros()) {
    nextDay = engine::LocalMidnight(now, 1);
    // The login day is the first unclaimed one, however many days have passed: with days 1 and 2
    // claimed the index is 2, giving day 3. When all are claimed the day is left as it was.
    auto unclaimed = std::find(dailyLoginReceived.begin(), dailyLoginReceived.end(), false);
    if (unclaimed != dailyLoginReceived.end())
      dailyLoginToDay = 1 + static_cast<int>(unclaimed - dailyLoginReceived.begin());
    SaveData();
  }
  // Zero means no login day was chosen yet, which can still hold here if nextDay lies ahead.
  if (dailyLoginToDay == 0) {
    dailyLoginToDay = 1;
    SaveData();
  }
}

int DataPlayer::CooldownNewDay(engine::DateTime now) const {
  // Negative once nextDay has passed. The count is clamped before it is narrowed, so a distant
  // date cannot wrap around in an int.
  auto seconds = std::chrono::duration_cast<std::chrono::seconds>(nextDay - now).count();
  return static_cast<int>(
      std::clamp<decltype(seconds)>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool DataPlayer::IsReceivedDailyLogin(int day) const {
  // Days count from 1 and the array from 0; the range check must come before the index.
  return day >= 1 && day <= kDailyLoginDays && dailyLoginReceived[static_cast<size_t>(day - 1)];
}

void DataPlayer::SetReceivedDailyLoginGift() {
  if (dailyLoginToDay < 1 || dailyLoginToDay > kDailyLoginDays) {
    engine::Log::Error("Daily login gift claimed on day {}", dailyLoginToDay);
    return;
  }
  // Only the flag changes; dailyLoginToDay moves on in CheckNewDay after nextDay has passed.
  dailyLoginReceived[static_cast<size_t>(dailyLoginToDay - 1)] = true;
  SaveData();
}

bool DataPlayer::IsFreeLuckyWheel(engine::DateTime now) const {
  return now.UnixMicros() > nextFreeLuckyWheel.UnixMicros();
}

void DataPlayer::SetNextFreeWheel(engine::DateTime now) {
  using Hours = std::chrono::duration<double, std::ratio<3600>>;
  // Hours are held as a double so that a fractional cooldown keeps its minutes, then cast to the
  // clock's own unit.
  nextFreeLuckyWheel =
      now.ToUtc() + std::chrono::duration_cast<engine::DateTime::Duration>(Hours(Constant::LUCKY_WHEEL_COOLDOWN));
  SaveData();
}

void DataPlayer::UpgradeGlobal(EGlobalUpgrade type) {
  // A missing entry is created as 0 first, so the first purchase gives level 1.
  ++dicGlobalUpgrade[type];
  SaveData();
}

int DataPlayer::GetGlobalUpgradeLevel(EGlobalUpgrade type) const {
  auto it = dicGlobalUpgrade.find(type);
  return it == dicGlobalUpgrade.end() ? 0 : it->second;
}

void DataPlayer::SetEndlessRecord(int wave, std::span<const int> levelStarts) {
  if (maxLevelReach < wave) {
    maxLevelReach = wave;
    // Searches from the end for the last check point starting before `wave`: with starts 1, 10, 20
    // and wave 15, index 1 is selected. If none starts earlier, the selection is kept. The
    // decrement sits in the condition because the index is unsigned.
    for (size_t i = levelStarts.size(); i-- > 0;) {
      if (levelStarts[i] < wave) {
        checkPointSelect = static_cast<int>(i);
        break;
      }
    }
  }
  SaveData();
}

void DataPlayer::ClampCheckPoint(int checkPointCount) {
  // The inner max keeps the upper bound at 0 for an empty list, since std::clamp needs its bounds
  // in order.
  checkPointSelect = std::clamp(checkPointSelect, 0, std::max(0, checkPointCount - 1));
}

bool DataPlayer::CheckPointUnlocked(std::span<const int> levelStarts) const {
  // The negative test comes first, as the cast would turn -1 into a huge index. An empty list
  // counts as locked.
  if (checkPointSelect < 0 || static_cast<size_t>(checkPointSelect) >= levelStarts.size()) return false;
  return maxLevelReach >= levelStarts[static_cast<size_t>(checkPointSelect)];
}

void DataPlayer::NextCheckPoint(int checkPointCount) {
  ++checkPointSelect;
  // Stops at the last entry instead of wrapping: with 3 check points, index 2 becomes 3 and is
  // pulled back to 2.
  ClampCheckPoint(checkPointCount);
  SaveData();
}

void DataPlayer::PreviousCheckPoint(int checkPointCount) {
  --checkPointSelect;
  ClampCheckPoint(checkPointCount);
  SaveData();
}

// ---- JSON form

// Every number's range (with the range of int): a stored value outside it is clamped into it.
// The check-point index is only kept from going negative here; the home screen clamps it to
// the authored list before use.
void ReadJson(engine::JsonReader& r, DataPlayer& p) {
  constexpr engine::Rule count = engine::AtLeast(0);
  // The bonus in percent (level × 10) must fit an int.
  constexpr engine::Rule upgradeLevel = engine::Between(0, std::numeric_limits<int>::max() / 10);
  r.Field("heropieces", p.heropieces, count);
  r.Field("totalEnemyKill", p.totalEnemyKill, count);
  r.Field("totalDie", p.totalDie, count);
  r.Field("maxCoinInGame", p.maxCoinInGame, count);
  r.Field("checkPointSelect", p.checkPointSelect, count);
  r.Field("vibrateSetting", p.vibrateSetting);
  r.Field("soundSetting", p.soundSetting);
  r.Field("musicSetting", p.musicSetting);
  r.Field("nextFreeLuckyWheel", p.nextFreeLuckyWheel);
  r.Field("IsPlayTut", p.IsPlayTut);
  r.Field("nextDay", p.nextDay);
  r.Field("dailyLoginReceived", p.dailyLoginReceived);
  // Zero is accepted because CheckNewDay turns it into day 1.
  r.Field("dailyLoginToDay", p.dailyLoginToDay, engine::Between(0, DataPlayer::kDailyLoginDays));
  r.Field("maxLevelReach", p.maxLevelReach, count);
  r.Field("dicGlobalUpgrade", p.dicGlobalUpgrade, upgradeLevel);
  r.Field("rated", p.rated);
  r.Field("openedGDPR", p.openedGDPR);
}

engine::Result<DataPlayer> ReadPlayerData(std::string_view text, std::string_view source) {
  return engine::ReadJsonDocument<DataPlayer>(text, source, engine::RecordReadOptions());
}

std::string WritePlayerData(const DataPlayer& p) {
  // These keys must match those in ReadJson, or a saved value is not found on the next load.
  engine::Json j = {
      {"heropieces", p.heropieces},
      {"totalEnemyKill", p.totalEnemyKill},
      {"totalDie", p.totalDie},
      {"maxCoinInGame", p.maxCoinInGame},
      {"checkPointSelect", p.checkPointSelect},
      {"vibrateSetting", p.vibrateSetting},
      {"soundSetting", p.soundSetting},
      {"musicSetting", p.musicSetting},
      {"nextFreeLuckyWheel", p.nextFreeLuckyWheel},
      {"IsPlayTut", p.IsPlayTut},
      {"nextDay", p.nextDay},
      {"dailyLoginReceived", p.dailyLoginReceived},
      {"dailyLoginToDay", p.dailyLoginToDay},
      {"maxLevelReach", p.maxLevelReach},
      {"dicGlobalUpgrade", engine::EnumMapToJson(p.dicGlobalUpgrade)},
      {"rated", p.rated},
      {"openedGDPR", p.openedGDPR},
  };
  return j.dump();
}

}  // namespace gorvo
