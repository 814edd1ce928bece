/*
 * Applies end-wave purchases to the run's record, derives multipliers and tower rolls from its
 * counts, and converts the record to and from JSON. The counts in dicShopItemBought and
 * dicFieldItem are the shared state: OnBuyItem raises one, then the multiplier, slot and tower
 * functions work their results out from the counts each time. Results the rest of the game needs
 * go out through IRunContext, so a changed count has no effect there until the matching function
 * runs. WriteIngameData and the ReadJson overloads must agree on keys and value forms, so a new
 * saved field belongs in both.
 */
#include "core/records/IngameData.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "core/common/RunContext.h"
#include "engine/base/Log.h"
#include "engine/data/JsonReader.h"
#include "engine/storage/Json.h"
#include "util/WeightedRandomBag.h"

namespace gorvo {
namespace {

// Looks up without inserting, so asking for a count never changes the record; a missing key counts
// as 0.
template <typename K>
int CountIn(const std::map<K, int>& map, K key) {
  auto it = map.find(key);
  return it == map.end() ? 0 : it->second;
}

// An exponent of 0 gives 1, so a kind never bought or picked up leaves its value unscaled. With
// base 1.1, two purchases and one pickup give 1.1 ^ 3 = 1.331.
float Power(float base, int exponent) {
  return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

bool ValidSlot(int slot) { return slot >= 1 && slot <= IngameData::kTowerSlots; }

}  // namespace

// Each slot has an entry from the start, with None meaning empty. SetTower and UnSetTower
// overwrite entries and erase none, so the size of the map says nothing about how many slots are
// in use; UsedTowerNumb counts the entries that are not None.
std::map<int, ETowerType> IngameData::EmptySlots() {
  std::map<int, ETowerType> out;
  for (int slot = 1; slot <= kTowerSlots; ++slot) out.emplace(slot, ETowerType::None);
  return out;
}

int IngameData::Bought(EShopEndWaveItemType type) const { return CountIn(dicShopItemBought, type); }
int IngameData::Collected(EItemInGame type) const { return CountIn(dicFieldItem, type); }

void IngameData::OnBuyItem(EShopEndWaveItemType itemType, bool inited, IRunContext& context) {
  using T = EShopEndWaveItemType;
  // Counted first: every rule below already sees the new count.
  const int count = ++dicShopItemBought[itemType];
  switch (itemType) {
    case T::Recover_Hp:
      // The share is of the maximum, not of what is missing, hence the cap: at 150 of 200 hit
      // points a share of 0.5 adds 100 and stops at 200.
      playerCurrentHp = std::min(playerMaxHp, playerCurrentHp + context.RecoverHpShare() * playerMaxHp);
      context.OnPlayerHpChanged();
      break;
    // Both items refill the Capital to the maximum worked out from this record, new count
    // included. Without a Capital record an upgrade passes silently, because its count is kept for
    // when the record is made; a repair has nothing to act on, so it is logged.
    case T::Capital_Upgrade:
    case T::Repair_Capital:
      // The Capital record does not exist yet during a check point's starting purchases.
      if (capitalConfig)
        capitalConfig->currentHp = capitalConfig->GetMaxHP(this, context);
      else if (itemType == T::Repair_Capital)
        engine::Log::Error("Repair_Capital bought before the Capital record exists");
      break;
    case T::Unlock_Barrier:
      UnlockBarrier(context);
      break;
    case T::Upgrade_Barrier:
    // Either item refills every barrier to its maximum; with no barrier unlocked only the count
    // changes.
    case T::Repair_Barrier:
      for (BuildingConfig& barrier : barrierConfigs) barrier.currentHp = barrier.GetMaxHP(this, context);
      break;
    case T::Unlock_Tower_Slot:
      // The effect takes a zero-based index: the first purchase opens slot 1 and passes 0.
      context.PlaySlotUnlockEffect(count - 1);
      break;
    case T::Random_Tower:
      // In the shop the roll is handed to the context and no tower is added here. A starting
      // purchase draws and adds its tower at once.
      if (inited)
        context.StartTowerRoll();
      else
        AddTower(GetRandomTower(context));
      break;
    case T::Power_Upgrade:
      // Called for its side effect of handing the new multiplier to the context; the returned
      // value is not needed.
      GetDamgeMultiple(context);
      break;
    case T::Hp_Upgrade:
      // Rebuilt from the starting value rather than scaled from the current maximum, so earlier
      // upgrades are not applied twice. With a start of 100, a base of 1.1, two upgrades and a
      // global factor of 1 the result is 121, and the player is refilled to it.
      playerMaxHp = context.playerBases().startMaxHp * GetHpMultiple(context) * context.GlobalHpUpgrade();
      playerCurrentHp = playerMaxHp;
      context.OnPlayerHpChanged();
      break;
    case T::No_Ads:
    case T::Gun_Upgrade:  // the weapon holder reads the count
    case T::Unlock_Trap:  // the traps read the counts
    case T::Upgrade_Trap:
    case T::Move_Speed_Upgrade:  // takes effect at the next GetMultiple (the next day)
      break;
  }
  if (inited) context.OnShopPurchaseApplied();
}

// Adds only the barrier's record. The Unlock_Barrier count is raised by OnBuyItem before it calls
// this, so a direct call leaves that count as it was.
void IngameData::UnlockBarrier(const IRunContext& context) {
  barrierConfigs.emplace_back(EBuildingType::Barrier, this, context);
}

void IngameData::GetMultiple(IRunContext& context) const {
  GetDamgeMultiple(context);
  GetHpMultiple(context);
  GetMoveSpeedMulti(context);
}

float IngameData::GetDamgeMultiple(IRunContext& context) const {
  float value = Power(context.playerBases().damageMulti,
                      Bought(EShopEndWaveItemType::Power_Upgrade) + Collected(EItemInGame::DmgBoost));
  context.SetPlayerDamageMulti(value);
  return value;
}

// Leaves playerMaxHp alone: an HpBoost pickup changes the multiplier here, but the maximum is
// recomputed only in the Hp_Upgrade case of OnBuyItem.
float IngameData::GetHpMultiple(IRunContext& context) const {
  float value = Power(context.playerBases().maxHpMulti,
                      Bought(EShopEndWaveItemType::Hp_Upgrade) + Collected(EItemInGame::HpBoost));
  context.SetPlayerHpMulti(value);
  return value;
}

float IngameData::GetMoveSpeedMulti(IRunContext& context) const {
  float value = Power(context.playerBases().moveSpeedMulti,
                      Bought(EShopEndWaveItemType::Move_Speed_Upgrade) + Collected(EItemInGame::MoveSpeedBoost));
  context.SetPlayerMoveSpeedMulti(value);
  return value;
}

ETowerType IngameData::GetRandomTower(IRunContext& context) const {
  // Tests the purchase count, not what is owned, so it depends on OnBuyItem having counted the
  // purchase before drawing. No random number is used up on this path.
  if (Bought(EShopEndWaveItemType::Random_Tower) == 1) return ETowerType::Gun_Tower;
  constexpr auto& kMembers = engine::EnumMembers<ETowerType>();
  static_assert(kMembers[0].value == ETowerType::None, "None is first and never drawn");
  // One element shorter than the enum because None is skipped, so member i lands at index i - 1.
  std::array<std::pair<ETowerType, float>, kMembers.size() - 1> weights{};
  // Higher levels make a repeat less likely: a type not owned or at level 1 weighs 100, level 2
  // weighs 50 and level 4 weighs 25.
  for (size_t i = 1; i < kMembers.size(); ++i)
    weights[i - 1] = {kMembers[i].value, 100.0f / static_cast<float>(GetTowerLevel(kMembers[i].value))};
  return Helper::GetRandomByPercent(weights, context.random());
}

// A missing entry starts at 0, so the first copy gives level 1 and each further copy raises the
// level by one.
void IngameData::AddTower(ETowerType type) { ++dicOwnedTower[type]; }

// The result is 1 both for an unowned tower and for one at level 1, so ownership has to be checked
// in dicOwnedTower itself.
int IngameData::GetTowerLevel(ETowerType type) const {
  auto it = dicOwnedTower.find(type);
  return it == dicOwnedTower.end() ? 1 : it->second;
}

void IngameData::SetTower(ETowerType type, int slot) {
  if (!ValidSlot(slot)) {
    engine::Log::Error("Invalid Tower Slot {}", slot);
    return;
  }
  // None is exempt because it empties the slot and is never owned.
  if (type != ETowerType::None && !dicOwnedTower.contains(type))
    engine::Log::Error("Not Owned {} yet", engine::EnumName(type));
  dicUsedTower[slot] = type;
}

void IngameData::UnSetTower(int slot) {
  if (!ValidSlot(slot)) {
    engine::Log::Error("Invalid Tower Slot {}", slot);
    return;
  }
  dicUsedTower[slot] = ETowerType::None;
}

// With two purchases slots 1 and 2 are open and slot 3 is not.
bool IngameData::SlotUnlocked(int slotID) const { return Bought(EShopEndWaveItemType::Unlock_Tower_Slot) >= slotID; }

int IngameData::UsedTowerNumb() const {
  return static_cast<int>(std::count_if(dicUsedTower.begin(), dicUsedTower.end(),
                                        [](const auto& s) { return s.second != ETowerType::None; }));
}

// ---- JSON form

namespace {

// The type is written as its integer, the form ReadJson asks for with EnumsAsIntegers.
engine::Json BuildingToJson(const BuildingConfig& b) {
  return {{"buildingType", static_cast<int>(b.buildingType)}, {"currentHp", b.currentHp}, {"maxHp", b.maxHp}};
}

// The ranges of the stored numbers (with the range of each field's type): a stored value
// outside its range is clamped into it.
constexpr engine::Rule kCount = engine::AtLeast(0);
constexpr engine::Rule kHitPoints = engine::AtLeast(0);
// The day about to start is currentWave + 1.
constexpr engine::Rule kDaysBegun = engine::Between(0, std::numeric_limits<int>::max() - 1);
// Banked as an int, truncated: 2e9 is a float that truncates inside int.
constexpr engine::Rule kDogTags = engine::Between(0, 2e9);
// A level of 0 would give that tower an infinite roll weight.
constexpr engine::Rule kTowerLevel = engine::AtLeast(1);

// The slot number a key of dicUsedTower names, in its one spelling ("1", never "01").
std::optional<int> SlotOfKey(const std::string& key) {
  int slot = 0;
  auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), slot);
  // from_chars stops at the first character it cannot use, so "3x" is caught by the end check.
  // Comparing with to_string rejects "01", which would otherwise compete with "1" for the same
  // slot, and "7" fails the range check.
  if (ec != std::errc{} || end != key.data() + key.size() || std::to_string(slot) != key || !ValidSlot(slot))
    return std::nullopt;
  return slot;
}

// An entry naming a slot or a tower type the game does not have is left out with a warning, so
// one odd entry does not cost the player the run; a value of the wrong kind still refuses it.
void ReadUsedTowers(engine::JsonReader& r, std::map<int, ETowerType>& slots) {
  // Read as plain text keys and integers first, so that one odd entry can be dropped by itself.
  // Slots the text does not name keep what the record already held.
  std::map<std::string, int> entries;
  if (!r.Has("dicUsedTower") || !r.Field("dicUsedTower", entries)) return;
  const engine::JsonReader map = r.At("dicUsedTower", r.node().at("dicUsedTower"));
  for (const auto& [key, value] : entries) {
    const std::optional<int> slot = SlotOfKey(key);
    // The number may match no enumerator; its name is then empty and the entry is dropped before
    // the value is stored.
    const auto type = static_cast<ETowerType>(value);
    if (!slot)
      map.WarnAt(key, fmt::format("not a tower slot {} ... {}; dropped", 1, IngameData::kTowerSlots));
    else if (engine::EnumName(type).empty())
      map.WarnAt(key, fmt::format("{} is not a tower type; dropped", value));
    else
      slots[*slot] = type;
  }
}

// Owned towers are keyed by enumerator name, while dicUsedTower stores enumerator numbers.
// Renaming an enumerator therefore loses its level from existing saves, and renumbering changes
// which towers stand in the slots.
void ReadOwnedTowers(engine::JsonReader& r, std::map<ETowerType, int>& owned) {
  std::map<std::string, int> entries;
  if (!r.Has("dicOwnedTower") || !r.Field("dicOwnedTower", entries, kTowerLevel)) return;
  const engine::JsonReader map = r.At("dicOwnedTower", r.node().at("dicOwnedTower"));
  for (const auto& [name, level] : entries) {
    if (const std::optional<ETowerType> type = engine::EnumFromName<ETowerType>(name))
      owned[*type] = level;
    else
      map.WarnAt(name, "not a tower type; dropped");
  }
}

}  // namespace

void ReadJson(engine::JsonReader& r, BuildingConfig& b) {
  r.Field("buildingType", b.buildingType, engine::EnumsAsIntegers());
  r.Field("currentHp", b.currentHp, kHitPoints);
  r.Field("maxHp", b.maxHp, kHitPoints);
  // Compared only when the text gives maxHp, since otherwise the limit would be a default and not
  // the building's own. A stored 120 with maxHp 100 becomes 100.
  if (r.Has("maxHp") && b.currentHp > b.maxHp) {
    r.WarnAt("currentHp", fmt::format("{} is above maxHp {}; clamped to it", b.currentHp, b.maxHp));
    b.currentHp = b.maxHp;
  }
}

void ReadJson(engine::JsonReader& r, IngameData& d) {
  r.Field("playerMaxHp", d.playerMaxHp, kHitPoints);
  r.Field("playerCurrentHp", d.playerCurrentHp, kHitPoints);
  r.Field("currentWave", d.currentWave, kDaysBegun);
  r.Field("currentCoin", d.currentCoin, kCount);
  r.Field("currentKill", d.currentKill, kCount);
  r.Field("adsReviveCount", d.adsReviveCount, kCount);
  r.Field("currentDogTag", d.currentDogTag, kDogTags);
  r.Field("showUI", d.showUI);
  ReadOwnedTowers(r, d.dicOwnedTower);
  ReadUsedTowers(r, d.dicUsedTower);
  r.Field("dicShopItemBought", d.dicShopItemBought, kCount);
  r.Field("dicFieldItem", d.dicFieldItem, kCount);
  // WriteIngameData writes null for a run without a Capital, so null is treated like an absent key
  // and not as an error.
  if (r.Has("capitalConfig") && !r.node()["capitalConfig"].is_null()) {
    // Read into a local first, so a record of the wrong building type never reaches the run.
    BuildingConfig capital;
    if (r.Field("capitalConfig", capital)) {
      if (capital.buildingType == EBuildingType::Capital)
        d.capitalConfig = capital;
      else
        r.ExpectedAt("capitalConfig", "a building record with buildingType 0 (Capital)");
    }
  }
  // A single record of another type is reported against the whole list; an empty list passes.
  if (r.Field("barrierConfigs", d.barrierConfigs) &&
      std::any_of(d.barrierConfigs.begin(), d.barrierConfigs.end(),
                  [](const BuildingConfig& b) { return b.buildingType != EBuildingType::Barrier; }))
    r.ExpectedAt("barrierConfigs", "building records with buildingType 1 (Barrier)");
  r.Has("UsedTowerNumb");  // written for readers of the text; always recomputed
}

engine::Result<IngameData> ReadIngameData(std::string_view text, std::string_view source) {
  return engine::ReadJsonDocument<IngameData>(text, source, engine::RecordReadOptions());
}

std::string WriteIngameData(const IngameData& d) {
  // Started as an explicit object, as the barriers are as an array, so a run without towers still
  // writes the kind of value the reader expects.
  engine::Json owned = engine::Json::object();
  for (const auto& [type, level] : d.dicOwnedTower) owned[std::string(engine::EnumName(type))] = level;
  engine::Json slots = engine::Json::object();
  for (const auto& [slot, type] : d.dicUsedTower) slots[std::to_string(slot)] = static_cast<int>(type);
  engine::Json barriers = engine::Json::array();
  for (const BuildingConfig& b : d.barrierConfigs) barriers.push_back(BuildingToJson(b));

  engine::Json j = {
      {"playerMaxHp", d.playerMaxHp},
      {"playerCurrentHp", d.playerCurrentHp},
      {"currentWave", d.currentWave},
      {"currentCoin", d.currentCoin},
      {"currentKill", d.currentKill},
      {"adsReviveCount", d.adsReviveCount},
      {"currentDogTag", d.currentDogTag},
      {"showUI", d.showUI},
      {"dicOwnedTower", std::move(owned)},
      {"dicUsedTower", std::move(slots)},
      {"dicShopItemBought", engine::EnumMapToJson(d.dicShopItemBought)},
      {"dicFieldItem", engine::EnumMapToJson(d.dicFieldItem)},
      {"capitalConfig", d.capitalConfig ? BuildingToJson(*d.capitalConfig) : engine::Json(nullptr)},
      {"barrierConfigs", std::move(barriers)},
      {"UsedTowerNumb", d.UsedTowerNumb()},
  };
  return j.dump();
}

}  // namespace gorvo
