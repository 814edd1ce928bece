#pragma once

#include "core/common/GameState.h"
#include "core/common/StaticInstance.h"

namespace gorvo {

// The game flow as the layers below the flow managers use it. GameManager publishes itself as
// this, so a unit can ask whether the day is being played, pause it, end the run or shake the
// device without knowing the manager.
class GameFlow : public StaticInstance<GameFlow> {
 public:
  virtual GameState CurrentState() const = 0;
  virtual void SetState(GameState state) = 0;
  virtual void EndGame() = 0;
  // Once, if the profile allows it.
  virtual void Vibrate() = 0;
};

// The state of the scene's game flow; MainUi when there is none.
inline GameState CurrentGameState() {
  const GameFlow* flow = GameFlow::Instance();
  return flow ? flow->CurrentState() : GameState::MainUi;
}

}  // namespace gorvo
