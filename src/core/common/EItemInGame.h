#pragma once

#include <array>

#include "engine/base/Enum.h"

namespace gorvo {

// Kinds of pickups and rewards; stored by member name in the run record's map keys.
enum class EItemInGame {
  Coin = 0,
  Weapon = 1,
  RecoverHp = 2,
  DmgBoost = 3,
  ChestInGame = 4,
  MoveSpeedBoost = 5,
  HpBoost = 6
};

}  // namespace gorvo

template <>
struct gorvo::engine::EnumInfo<gorvo::EItemInGame> {
  static constexpr std::array<EnumMember<gorvo::EItemInGame>, 7> members{{
      {gorvo::EItemInGame::Coin, "Coin"},
      {gorvo::EItemInGame::Weapon, "Weapon"},
      {gorvo::EItemInGame::RecoverHp, "RecoverHp"},
      {gorvo::EItemInGame::DmgBoost, "DmgBoost"},
      {gorvo::EItemInGame::ChestInGame, "ChestInGame"},
      {gorvo::EItemInGame::MoveSpeedBoost, "MoveSpeedBoost"},
      {gorvo::EItemInGame::HpBoost, "HpBoost"},
  }};
};
