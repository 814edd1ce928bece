#pragma once

// The day table: one WaveConfig per authored day, the extension rule for the days beyond them,
// the check points a run can start from and the weights of drops and chest rewards.
// Loaded from data/waves.json (DataManager); constant during play.

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/common/EItemInGame.h"
#include "core/common/EShopEndWaveItemType.h"

namespace gorvo::engine {
class JsonReader;
class Random;
}  // namespace gorvo::engine

namespace gorvo {

// One day. GetWaveConfig hands out copies, so the run controller may adjust its own (the extra
// seconds of a day that introduces an enemy) without touching the table.
struct WaveConfig {
  int wave = 0;          // the day number; in the JSON optional, taken from the entry's key
  int waveTime = 0;      // seconds of spawning (the day timer)
  int coinWin = 0;       // total coin value the day is tuned to give
  float hpMul = 1.0f;    // enemy hit-point factor
  float dmgMul = 1.0f;   // enemy damage factor
  int dogTagDrop = 0;    // dog tags added at the end of the day, before the loot factor
  int maxEnemyPack = 0;  // spawn events in the day: one every (waveTime - 1) / maxEnemyPack seconds

  bool operator==(const WaveConfig&) const = default;
};

// A starting point of a run, unlocked once the player's best day reaches levelStart.
struct CheckPointConfig {
  int levelStart = 0;
  // Shop purchases a run from here starts with, as counts. Never Repair_Capital (the loader
  // refuses it): the run's Capital record is built after these purchases are applied.
  std::map<EShopEndWaveItemType, int> dicCheckPointUpgrade;
};

struct DataWave {
  static constexpr std::string_view kFile = "data/waves.json";  // under the assets folder

  // Keys run 1 ... n without gaps (the loader refuses anything else); entry n is the last
  // authored day, the base of every later one.
  std::map<int, WaveConfig> dicWaveConfig;
  // Relative weights, every EItemInGame member present (0 when the JSON leaves it out).
  std::map<EItemInGame, float> dicRateDrop;
  std::vector<CheckPointConfig> lstCheckPointConfig;  // ascending levelStart, the first on day 1
  int waveDropUpgrade = 1;  // first day with upgrade-kind drops and without the one-weapon-a-day rule
  // Upgrade drops a day may place: one, plus one every upgradeDropDaysPerExtra days, at most
  // maxUpgradeDropsPerDay.
  int maxUpgradeDropsPerDay = 3;
  int upgradeDropDaysPerExtra = 5;
  // A death's drop chance is ExpDrop x (upgradeDropRatePerDay x day + upgradeDropRateBase) / the
  // day's predicted enemy count, in percent: about that many drop chances a day, whatever its size.
  float upgradeDropRateBase = 100.0f;
  float upgradeDropRatePerDay = 5.0f;
  int introduceEnemyExtraSeconds = 7;  // a day that presents a new enemy lasts this much longer
  int maxEnemyPack = 100;              // cap of maxEnemyPack for the days beyond the authored ones
  float hpPow = 1.1f;                  // per-day growth beyond the authored days
  float dmgPow = 1.05f;
  float coinPow = 1.1f;
  std::optional<WaveConfig> testConfig;  // authoring aid: TryGetConfig's result
  int waveInput = 0;                     // authoring aid: the day TryGetConfig computes

  // A fresh record for day `level`: a copy of the authored day, or beyond the last authored day
  // (k days past it) hpMul x hpPow^k, dmgMul x dmgPow^k, coinWin x coinPow^k (truncated),
  // dogTagDrop 3 + k / 10 and maxEnemyPack + 10 per 5 days up to the table's cap.
  WaveConfig GetWaveConfig(int level) const;
  // Upgrade drops day `level` may place, however many deaths roll one.
  int UpgradeDropsAllowed(int level) const;

  // Kind of an upgrade drop. `canDropWeapon` is the run controller's CanDropWeapon(); before
  // waveDropUpgrade only Coin, Weapon and ChestInGame can fall. Weights left all 0 give Coin.
  // The draw goes through the scene's seeded `random`.
  EItemInGame GetDropType(engine::Random& random, bool canDropWeapon, int currentWave) const;

  // Reward kind of an in-game chest: never RecoverHp or ChestInGame; no Weapon unless
  // `canDropWeapon`; only Coin and Weapon before waveDropUpgrade; no MoveSpeedBoost once the run
  // has picked up more than 4 (`moveSpeedBoostsPicked` = the run's dicFieldItem[MoveSpeedBoost]).
  EItemInGame GetChestReward(engine::Random& random, bool canDropWeapon, int currentWave,
                             int moveSpeedBoostsPicked) const;

  // testConfig = GetWaveConfig(waveInput); `gorvo --check-data` prints it when waveInput > 0.
  void TryGetConfig();
};

// Reads and checks data/waves.json: day keys 1 ... n, every number within its range (TableReading.h:
// multipliers in (0, 1000], growth factors in [1, 10], ...), check points ascending from day 1
// without Repair_Capital.
void ReadJson(engine::JsonReader& r, DataWave& table);

}  // namespace gorvo
