/*
 * Lists the two building kinds and pairs each value with its text name in the engine's EnumInfo
 * trait.
 */
#pragma once

#include <array>

#include "engine/base/Enum.h"

namespace gorvo {

// Kinds of building records.
enum class EBuildingType { Capital = 0, Barrier = 1 };

}  // namespace gorvo

template <>
struct gorvo::engine::EnumInfo<gorvo::EBuildingType> {
  static constexpr std::array<EnumMember<gorvo::EBuildingType>, 2> members{{
      {gorvo::EBuildingType::Capital, "Capital"},
      {gorvo::EBuildingType::Barrier, "Barrier"},
  }};
};
