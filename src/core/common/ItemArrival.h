#pragma once

#include "core/common/EItemInGame.h"

namespace gorvo {

// What a pickup hands over when it reaches the player: announced as Constant::ITEM_ARRIVED.
struct ItemArrival {
  EItemInGame type = EItemInGame::Coin;
  int value = 0;
};

}  // namespace gorvo
