/*
 * Lists the floating-number styles and gives each its text name through the engine's EnumInfo
 * trait; a new style needs an enumerator, a row and a larger array size.
 */
#pragma once

#include <array>

#include "engine/base/Enum.h"

namespace gorvo {

// Styles of floating numbers.
enum class ETextDamageType { Hit = 0, Crit = 1, PlayerHit = 2, Heal = 3 };

}  // namespace gorvo

template <>
struct gorvo::engine::EnumInfo<gorvo::ETextDamageType> {
  static constexpr std::array<EnumMember<gorvo::ETextDamageType>, 4> members{{
      {gorvo::ETextDamageType::Hit, "Hit"},
      {gorvo::ETextDamageType::Crit, "Crit"},
      {gorvo::ETextDamageType::PlayerHit, "PlayerHit"},
      {gorvo::ETextDamageType::Heal, "Heal"},
  }};
};
