#pragma once

#include <array>

#include "engine/base/Enum.h"

namespace gorvo {

// The permanent upgrades bought with hero pieces; stored in the profile by member name.
enum class EGlobalUpgrade { Damage = 0, Hp = 1, Loot = 2 };

}  // namespace gorvo

template <>
struct gorvo::engine::EnumInfo<gorvo::EGlobalUpgrade> {
  static constexpr std::array<EnumMember<gorvo::EGlobalUpgrade>, 3> members{{
      {gorvo::EGlobalUpgrade::Damage, "Damage"},
      {gorvo::EGlobalUpgrade::Hp, "Hp"},
      {gorvo::EGlobalUpgrade::Loot, "Loot"},
  }};
};
