/*
 * Lists the game-flow states, with each one's text name in the engine's EnumInfo trait; MainUi is
 * the zero value.
 */
#pragma once

#include <array>

#include "engine/base/Enum.h"

namespace gorvo {

// The game-flow state.
enum class GameState { MainUi = 0, Gameplay = 1, Pause = 2 };

}  // namespace gorvo

template <>
struct gorvo::engine::EnumInfo<gorvo::GameState> {
  static constexpr std::array<EnumMember<gorvo::GameState>, 3> members{{
      {gorvo::GameState::MainUi, "MainUi"},
      {gorvo::GameState::Gameplay, "Gameplay"},
      {gorvo::GameState::Pause, "Pause"},
  }};
};
