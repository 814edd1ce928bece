#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/EItemInGame.h"
#include "core/common/EShopEndWaveItemType.h"
#include "core/common/ETowerType.h"
#include "core/records/BuildingConfig.h"
#include "engine/data/Result.h"

namespace gorvo {

namespace engine {
class JsonReader;
}

class IRunContext;

// The record of one run: the unit of saving, and the one place where an end-wave purchase takes
// effect. Field names are the JSON keys (ReadIngameData / WriteIngameData).
//
// A default-constructed record is a fresh run: tower slots 1 ... 6 empty, every shop item and
// every pickup kind at 0, no tower owned, no Capital record yet (the run controller makes it after
// the check point's starting purchases, so Capital upgrades among them count), no barrier.
struct IngameData {
  static constexpr int kTowerSlots = 6;  // numbered 1 ... kTowerSlots

  float playerMaxHp = 0.0f;
  float playerCurrentHp = 0.0f;  // never above playerMaxHp: the player clamps on every write
  int currentWave = 0;           // days begun so far
  int currentCoin = 0;
  int currentKill = 0;
  int adsReviveCount = 0;  // revives by ad in the current day
  float currentDogTag = 0.0f;
  bool showUI = false;  // open the end-wave shop before the first day
  // Level of each owned tower (>= 1); a type without an entry is not owned.
  std::map<ETowerType, int> dicOwnedTower;
  std::map<int, ETowerType> dicUsedTower = EmptySlots();
  std::map<EShopEndWaveItemType, int> dicShopItemBought = Zeroed<EShopEndWaveItemType>();
  std::map<EItemInGame, int> dicFieldItem = Zeroed<EItemInGame>();
  std::optional<BuildingConfig> capitalConfig;
  std::vector<BuildingConfig> barrierConfigs;  // in unlock order

  // Counts one purchase, then applies its effect; `inited` is true for a purchase in the shop
  // (or by a recovery pickup), false for a check point's starting purchases, which neither
  // rebuild the shop nor start a tower roll.
  void OnBuyItem(EShopEndWaveItemType itemType, bool inited, IRunContext& context);
  void UnlockBarrier(const IRunContext& context);

  // The run multipliers: base ^ (shop purchases + pickups of that kind), handed to the context
  // and returned. GetMultiple does all three, in the order damage, hit points, movement speed.
  void GetMultiple(IRunContext& context) const;
  float GetDamgeMultiple(IRunContext& context) const;
  float GetHpMultiple(IRunContext& context) const;
  float GetMoveSpeedMulti(IRunContext& context) const;

  // Gun_Tower for the run's first random tower; after that every type but None weighs
  // 100 / GetTowerLevel, drawn with the context's random source.
  ETowerType GetRandomTower(IRunContext& context) const;
  void AddTower(ETowerType type);
  int GetTowerLevel(ETowerType type) const;  // 1 when not owned
  // Places `type` even when it is not owned (that only logs "Not Owned <type> yet"). A slot
  // outside 1 ... kTowerSlots is refused with a log line, so the record always reads back.
  void SetTower(ETowerType type, int slot);
  void UnSetTower(int slot);
  bool SlotUnlocked(int slotID) const;  // slot k opens with the k-th Unlock_Tower_Slot
  int UsedTowerNumb() const;            // slots holding a tower
  void AddDogTag(float val) { currentDogTag += val; }

  int Bought(EShopEndWaveItemType type) const;
  int Collected(EItemInGame type) const;

  bool operator==(const IngameData&) const = default;

 private:
  static std::map<int, ETowerType> EmptySlots();
  template <typename E>
  static std::map<E, int> Zeroed();
};

// Strict reading of the JSON form: every field checked for type and range, absent keys keep
// the fresh record's values, unknown keys (and the written-only UsedTowerNumb) are skipped.
// A tower entry naming a slot outside 1 ... kTowerSlots or a tower type the game lacks is
// dropped, and a building's currentHp above its maxHp clamped, each with a warning naming it.
// `source` names the text in error messages. Never throws.
engine::Result<IngameData> ReadIngameData(std::string_view text, std::string_view source);
std::string WriteIngameData(const IngameData& data);

void ReadJson(engine::JsonReader& reader, IngameData& data);
void ReadJson(engine::JsonReader& reader, BuildingConfig& config);

template <typename E>
std::map<E, int> IngameData::Zeroed() {
  std::map<E, int> out;
  for (const auto& m : engine::EnumMembers<E>()) out.emplace(m.value, 0);
  return out;
}

}  // namespace gorvo
