#pragma once

#include "combat/pooling/PoolingObject.h"
#include "engine/scene/Object.h"
#include "pickups/IngameObject.h"

namespace gorvo::engine {
class GameObject;
class SpriteRenderer;
}  // namespace gorvo::engine

namespace gorvo {

// The arrow pointing at a non-coin pickup, spawned with it. After every frame's updates it
// stands on a circle of radius offsetPlayer - 1 around the player, towards the pickup, and is
// hidden while the pickup is nearer than offsetPlayer. It despawns with its pickup, whether the
// pickup is handed over or leaves without that (a broken chest, cleared pools).
class BossChestDirection : public PoolingObject {
 public:
  float offsetPlayer = 4.0f;                    // world units
  engine::Ref<engine::GameObject> direction;    // turned so that its x axis points at the pickup
  engine::Ref<engine::GameObject> icon;         // everything drawn; shown only while the pickup is far
  engine::Ref<engine::SpriteRenderer> picture;  // optional: shows the pickup's own picture
  engine::Ref<IngameObject> bossChest;          // the pickup pointed at

  virtual void InitItem(IngameObject* chest);
  void OnBossChestDespawn(IngameObject* chest);
  void Despawn() override;

 protected:
  void LateUpdate() override;

 private:
  void Forget();
  void Show(bool show);
};

}  // namespace gorvo
