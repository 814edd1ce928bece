#pragma once

#include "combat/PoolingObject.h"
#include "engine/scene/Object.h"
#include "pickups/IngameObject.h"

namespace gorvo {

// The arrow that points at a pickup off screen, spawned with every non-coin pickup. Following
// the pickup comes with the pickup behaviour; the spawn helpers need only InitItem.
class BossChestDirection : public PoolingObject {
 public:
  engine::Ref<IngameObject> bossChest;  // the pickup pointed at

  virtual void InitItem(IngameObject* chest) { bossChest = chest; }
};

}  // namespace gorvo
