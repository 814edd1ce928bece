#pragma once

#include "engine/scene/Component.h"

namespace gorvo {

// The authored stats of an enemy kind that the game flow reads on a death; the enemy unit
// fills in the rest of its stats and behaviour.
struct EnemyStats {
  int CoinDrop = 0;      // coins scattered on death
  float ExpDrop = 0.0f;  // upgrade-drop chance factor, in percent before the day's rate
};

class Enemy : public engine::Component {
 public:
  EnemyStats enemyStats;
};

}  // namespace gorvo
