#pragma once

#include "engine/scene/Component.h"

namespace gorvo {

// A trigger that kills any enemy entering it at once, whatever its hit points.
class PlayerKillZone : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace gorvo
