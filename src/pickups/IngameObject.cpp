#include "pickups/IngameObject.h"

#include <algorithm>

#include "combat/ObjectPooler.h"
#include "engine/render/SpriteRenderer.h"

namespace gorvo {

void IngameObject::SetSprite(const std::string& sprite, int order) {
  if (engine::SpriteRenderer* picture = icon.Get()) {
    picture->SetSprite(sprite);
    picture->SetSortingOrder(order);
  }
}

void IngameObject::Despawn() {
  if (ObjectPooler* pooler = ObjectPooler::Instance(); pooler && type == EItemInGame::Coin)
    std::erase(pooler->lstCoin, engine::Ref<IngameObject>(this));
  PoolingObject::Despawn();
}

}  // namespace gorvo
