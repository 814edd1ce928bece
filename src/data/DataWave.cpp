/*
 * Loads the day table and computes from it the day records, the weighted drops and chest rewards,
 * and the number of upgrade drops a day may place. ReadJson enforces what the methods rely on: day
 * keys without gaps, so that the map's size is also the last day's number, and divisors of at
 * least 1. GetWaveConfig copies an authored day or extrapolates from the last one with PowInt and
 * TruncateToInt. GetDropType and GetChestReward share the weights of dicRateDrop and differ only
 * in the filter they hand to DrawKept.
 */
#include "data/DataWave.h"

#include <algorithm>
#include <array>
#include <climits>
#include <span>
#include <string>
#include <utility>

#include "data/TableReading.h"
#include "engine/base/Random.h"
#include "util/WeightedRandomBag.h"

namespace gorvo {
namespace {

using engine::JsonReader;

// base^k by repeated squaring in float: plain products give the same bits on every platform,
// which the library pow does not promise, so a seeded run replays the same days everywhere.
float PowInt(float base, long long k) {
  // Negating in unsigned arithmetic is defined even for the lowest long long, where -k would
  // overflow. For k = -3, e is 3.
  unsigned long long e = k < 0 ? 0ull - static_cast<unsigned long long>(k) : static_cast<unsigned long long>(k);
  float result = 1.0f;
  // Each set bit of e multiplies in the matching square. For k = 5 (binary 101) the result takes
  // base, skips base^2 and takes base^4, which makes base^5.
  for (float b = base; e > 0; e >>= 1, b *= b)
    if (e & 1) result *= b;
  // A negative k gives the reciprocal, and k = 0 leaves 1.
  return k < 0 ? 1.0f / result : result;
}

// Toward zero, saturating where an int cannot hold the value (days far beyond the table).
int TruncateToInt(float value) {
  // The bounds are tested before the cast because converting a float outside int's range is
  // undefined. The limit is written as 2^31, which a float holds exactly, while INT_MAX would be
  // rounded.
  if (value >= 2147483648.0f) return INT_MAX;
  if (value <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(value);
}

// The kinds that both draws hold back before waveDropUpgrade.
bool IsUpgradeKind(EItemInGame item) {
  return item == EItemInGame::RecoverHp || item == EItemInGame::DmgBoost || item == EItemInGame::MoveSpeedBoost ||
         item == EItemInGame::HpBoost;
}

// One weighted draw over the weights that `keep` lets through, in enumeration order, on a stack
// buffer: drops are drawn on enemy deaths, in steady play.
template <typename Keep>
EItemInGame DrawKept(const std::map<EItemInGame, float>& weights, engine::Random& random, Keep keep) {
  // One slot per enumeration member is enough, since the map holds each kind at most once.
  std::array<std::pair<EItemInGame, float>, engine::EnumCount<EItemInGame>()> kept{};
  size_t count = 0;
  for (const auto& [item, weight] : weights)
    if (keep(item)) kept[count++] = {item, weight};
  // Only the filled front of the buffer takes part in the draw; the slots behind count are just
  // default values.
  return Helper::GetRandomByPercent(std::span(kept.data(), count), random);
}

void CheckCheckPoints(JsonReader& r, const std::vector<CheckPointConfig>& checkPoints) {
  if (checkPoints.empty()) {
    r.ExpectedAt("lstCheckPointConfig", "at least one check point, the first on day 1");
    return;
  }
  // Only the first offence is reported. Starts of 1, 5, 5 fail at index 2, because an equal day is
  // refused like an earlier one.
  int previous = 0;
  for (size_t i = 0; i < checkPoints.size(); ++i) {
    const int start = checkPoints[i].levelStart;
    if (i == 0 ? start != 1 : start <= previous) {
      r.ExpectedAt("lstCheckPointConfig",
                   fmt::format("check points in ascending order of levelStart, the first on day 1 "
                               "(check point {} starts on day {})",
                               i, start));
      return;
    }
    previous = start;
  }
}

}  // namespace

// Found by the reader through argument-dependent lookup, hence outside the anonymous namespace.
void ReadJson(JsonReader& r, WaveConfig& c) {
  r.Field("wave", c.wave, range::Day());
  // The spawner releases packs every (waveTime - 1) / maxEnemyPack seconds.
  r.Required("waveTime", c.waveTime, engine::AboveUpTo(1, range::kMaxSeconds));
  r.Required("coinWin", c.coinWin, range::Coins());
  r.Required("hpMul", c.hpMul, range::Factor());
  r.Required("dmgMul", c.dmgMul, range::Factor());
  r.Required("dogTagDrop", c.dogTagDrop, range::Count());
  // At least 1, because the spawn interval divides by it.
  r.Required("maxEnemyPack", c.maxEnemyPack, engine::Between(1, range::kMaxCount));
}

void ReadJson(JsonReader& r, CheckPointConfig& c) {
  r.Required("levelStart", c.levelStart, range::Day());
  auto upgrades = Checked(
      c.dicCheckPointUpgrade,
      [](JsonReader& u, const std::map<EShopEndWaveItemType, int>& counts) {
        // The key alone is refused, even with a count of 0.
        if (counts.contains(EShopEndWaveItemType::Repair_Capital))
          u.ExpectedAt("Repair_Capital", "no Repair_Capital (a run builds its Capital after the starting purchases)");
      },
      range::Count());
  r.Field("dicCheckPointUpgrade", upgrades);
}

WaveConfig DataWave::GetWaveConfig(int level) const {
  WaveConfig config;
  // Authored days are returned exactly as loaded; the growth factors apply only to the other
  // levels.
  if (auto it = dicWaveConfig.find(level); it != dicWaveConfig.end()) {
    config = it->second;
    return config;
  }
  // The size serves as the last day's key, which holds only while the keys run 1 ... n.
  const int n = static_cast<int>(dicWaveConfig.size());
  auto lastIt = dicWaveConfig.find(n);
  if (lastIt == dicWaveConfig.end()) return config;  // a table that was never loaded
  const WaveConfig& last = lastIt->second;
  // Widened before the subtraction so that no level can overflow it. A level below 1 also gets
  // here, with a negative k.
  const long long k = static_cast<long long>(level) - n;

  config.wave = level;
  config.waveTime = last.waveTime;
  // The growth is computed from the last authored day, not from the previous extended one, so
  // truncation does not add up. With coinWin 55 and coinPow 1.1, one day further gives 60.5,
  // stored as 60.
  config.coinWin = TruncateToInt(PowInt(coinPow, k) * static_cast<float>(last.coinWin));
  config.hpMul = last.hpMul * PowInt(hpPow, k);
  config.dmgMul = last.dmgMul * PowInt(dmgPow, k);
  // Integer division: k = 1 to 9 gives 3 tags, k = 10 gives 4.
  config.dogTagDrop = static_cast<int>(k / 10 + 3);
  // Dividing before multiplying makes the count grow in steps: k = 4 adds nothing, k = 5 adds 10,
  // k = 12 adds 20. The sum is capped in long long before it is narrowed. The bare maxEnemyPack is
  // the table's cap, last.maxEnemyPack the day's own count.
  config.maxEnemyPack = static_cast<int>(std::min<long long>(last.maxEnemyPack + k / 5 * 10, maxEnemyPack));
  return config;
}

EItemInGame DataWave::GetDropType(engine::Random& random, bool canDropWeapon, int currentWave) const {
  const bool early = currentWave < waveDropUpgrade;
  return DrawKept(dicRateDrop, random, [&](EItemInGame item) {
    // Weapon is decided by canDropWeapon alone, whatever the day.
    if (item == EItemInGame::Weapon) return canDropWeapon;
    return !(early && IsUpgradeKind(item));
  });
}

EItemInGame DataWave::GetChestReward(engine::Random& random, bool canDropWeapon, int currentWave,
                                     int moveSpeedBoostsPicked) const {
  const bool early = currentWave < waveDropUpgrade;
  return DrawKept(dicRateDrop, random, [&](EItemInGame item) {
    switch (item) {
      case EItemInGame::RecoverHp:
      case EItemInGame::ChestInGame:
        return false;
      case EItemInGame::Weapon:
        return canDropWeapon;
      case EItemInGame::MoveSpeedBoost:
        // Four boosts picked still allow a fifth; from five on the kind is left out.
        return !early && moveSpeedBoostsPicked <= 4;
      default:
        return !(early && IsUpgradeKind(item));
    }
  });
}

int DataWave::UpgradeDropsAllowed(int level) const {
  // With the defaults, days 1 to 4 allow one drop, days 5 to 9 two, and day 10 onwards three. A
  // maximum of 0 turns these drops off.
  return std::min(maxUpgradeDropsPerDay, level / upgradeDropDaysPerExtra + 1);
}

void DataWave::TryGetConfig() { testConfig = GetWaveConfig(waveInput); }

void ReadJson(JsonReader& r, DataWave& table) {
  auto days = Checked(table.dicWaveConfig, [](JsonReader& d, std::map<int, WaveConfig>& entries) {
    CheckNumberedFromOne(d, entries, &WaveConfig::wave, "wave", "days");
  });
  // Kept for the cap check further down, which reads the last day through rbegin() and so needs a
  // filled map.
  const bool daysRead = r.Required("dicWaveConfig", days);

  // The zeros must be in place before the read, so that a kind the JSON leaves out still has an
  // entry.
  for (EItemInGame item : engine::EnumValues<EItemInGame>()) table.dicRateDrop[item] = 0.0f;
  r.Required("dicRateDrop", table.dicRateDrop, range::Weight());
  if (r.Required("lstCheckPointConfig", table.lstCheckPointConfig)) CheckCheckPoints(r, table.lstCheckPointConfig);
  r.Required("waveDropUpgrade", table.waveDropUpgrade, range::Day());
  if (r.Field("maxEnemyPack", table.maxEnemyPack, engine::Between(1, range::kMaxCount)) && daysRead) {
    // Otherwise the first extended day would have fewer spawn events than the last authored one.
    const int lastPacks = table.dicWaveConfig.rbegin()->second.maxEnemyPack;
    if (table.maxEnemyPack < lastPacks)
      r.ExpectedAt("maxEnemyPack", fmt::format("an integer >= {}, the last authored day's maxEnemyPack", lastPacks));
  }
  r.Field("maxUpgradeDropsPerDay", table.maxUpgradeDropsPerDay, engine::Between(0, range::kMaxCount));
  // At least 1, because UpgradeDropsAllowed divides by it.
  r.Field("upgradeDropDaysPerExtra", table.upgradeDropDaysPerExtra, engine::Between(1, range::kMaxDay));
  r.Field("upgradeDropRateBase", table.upgradeDropRateBase, range::Weight());
  r.Field("upgradeDropRatePerDay", table.upgradeDropRatePerDay, range::Weight());
  r.Field("introduceEnemyExtraSeconds", table.introduceEnemyExtraSeconds, range::SecondsOrNone());
  // Below 1 the days beyond the table would be easier than the last authored one.
  r.Field("hpPow", table.hpPow, range::Growth());
  r.Field("dmgPow", table.dmgPow, range::Growth());
  r.Field("coinPow", table.coinPow, range::Growth());
  r.Field("waveInput", table.waveInput, engine::Between(0, range::kMaxDay));
}

}  // namespace gorvo
