#pragma once

#include <string>

#include "combat/PoolingObject.h"
#include "core/EItemInGame.h"
#include "engine/scene/Object.h"

namespace gorvo::engine {
class SpriteRenderer;
}

namespace gorvo {

// A pickup lying on the field: a coin, a weapon or boost drop, or the boss chest. While it lies
// there it is in one of the pooler's pickup lists, which drive it every frame (OnUpdate) and
// send it to the player at the end of a day (Recevied). Its flight and hand-over come with the
// pickup behaviour; the pooler and the spawn helpers need only what is here.
class IngameObject : public PoolingObject {
 public:
  EItemInGame type = EItemInGame::Coin;
  int value = 0;                             // coins for a coin, 1 for the other kinds
  engine::Ref<engine::SpriteRenderer> icon;  // the picture, set by the template

  void AddValue(int val) { value += val; }
  // The picture and its draw order.
  void SetSprite(const std::string& sprite, int order);
  // Dresses a non-coin pickup once it is placed (called by the spawn helpers).
  void CheckType() {}
  virtual void OnUpdate(float /*t*/) {}
  virtual void Recevied(bool /*fly*/) {}

  // A coin also leaves the pooler's coin list.
  void Despawn() override;
};

}  // namespace gorvo
