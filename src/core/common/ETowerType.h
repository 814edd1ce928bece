/*
 * Lists the tower kinds and gives each value its text name through the engine's EnumInfo trait,
 * the empty-slot value included.
 */
#pragma once

#include <array>

#include "engine/base/Enum.h"

namespace gorvo {

// Tower kinds; `None` marks an empty tower slot.
enum class ETowerType {
  // Kept at zero so that a value-initialised ETowerType reads as an empty slot; code that walks
  // the members meets this one too.
  None = 0,
  Gun_Tower = 1,
  Bomb_Tower = 2,
  Rocket_Tower = 3,
  Flame_Tower = 4,
  Ice_Tower = 5,
  Lightning_Tower = 6,
  Heavy_Tower = 7,
  Lazer_Tower = 8
};

}  // namespace gorvo

template <>
struct gorvo::engine::EnumInfo<gorvo::ETowerType> {
  static constexpr std::array<EnumMember<gorvo::ETowerType>, 9> members{{
      {gorvo::ETowerType::None, "None"},
      {gorvo::ETowerType::Gun_Tower, "Gun_Tower"},
      {gorvo::ETowerType::Bomb_Tower, "Bomb_Tower"},
      {gorvo::ETowerType::Rocket_Tower, "Rocket_Tower"},
      {gorvo::ETowerType::Flame_Tower, "Flame_Tower"},
      {gorvo::ETowerType::Ice_Tower, "Ice_Tower"},
      {gorvo::ETowerType::Lightning_Tower, "Lightning_Tower"},
      {gorvo::ETowerType::Heavy_Tower, "Heavy_Tower"},
      {gorvo::ETowerType::Lazer_Tower, "Lazer_Tower"},
  }};
};
