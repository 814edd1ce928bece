/*
 * Lists what the end-wave shop sells and maps each item to its text name through the engine's
 * EnumInfo trait. The run record counts purchases by these values.
 */
#pragma once

#include <array>

#include "engine/base/Enum.h"

namespace gorvo {

// Items of the end-wave shop.
enum class EShopEndWaveItemType {
  Recover_Hp = 0,
  No_Ads = 1,
  Gun_Upgrade = 2,
  // BuildingConfig::GetMaxHP reads how often this was bought to size the capital's hit points.
  Capital_Upgrade = 3,
  Repair_Capital = 4,
  Unlock_Barrier = 5,
  // One count serves all barriers, so buying it raises the maximum of each of them.
  Upgrade_Barrier = 6,
  Repair_Barrier = 7,
  Unlock_Tower_Slot = 8,
  Random_Tower = 9,
  Unlock_Trap = 10,
  Upgrade_Trap = 11,
  Power_Upgrade = 12,
  Hp_Upgrade = 13,
  Move_Speed_Upgrade = 14
};

}  // namespace gorvo

template <>
struct gorvo::engine::EnumInfo<gorvo::EShopEndWaveItemType> {
  // The size is written out: a new item needs its enumerator, a row here and a larger count, since
  // a sixteenth row would not compile.
  static constexpr std::array<EnumMember<gorvo::EShopEndWaveItemType>, 15> members{{
      {gorvo::EShopEndWaveItemType::Recover_Hp, "Recover_Hp"},
      {gorvo::EShopEndWaveItemType::No_Ads, "No_Ads"},
      {gorvo::EShopEndWaveItemType::Gun_Upgrade, "Gun_Upgrade"},
      {gorvo::EShopEndWaveItemType::Capital_Upgrade, "Capital_Upgrade"},
      {gorvo::EShopEndWaveItemType::Repair_Capital, "Repair_Capital"},
      {gorvo::EShopEndWaveItemType::Unlock_Barrier, "Unlock_Barrier"},
      {gorvo::EShopEndWaveItemType::Upgrade_Barrier, "Upgrade_Barrier"},
      {gorvo::EShopEndWaveItemType::Repair_Barrier, "Repair_Barrier"},
      {gorvo::EShopEndWaveItemType::Unlock_Tower_Slot, "Unlock_Tower_Slot"},
      {gorvo::EShopEndWaveItemType::Random_Tower, "Random_Tower"},
      {gorvo::EShopEndWaveItemType::Unlock_Trap, "Unlock_Trap"},
      {gorvo::EShopEndWaveItemType::Upgrade_Trap, "Upgrade_Trap"},
      {gorvo::EShopEndWaveItemType::Power_Upgrade, "Power_Upgrade"},
      {gorvo::EShopEndWaveItemType::Hp_Upgrade, "Hp_Upgrade"},
      {gorvo::EShopEndWaveItemType::Move_Speed_Upgrade, "Move_Speed_Upgrade"},
  }};
};
