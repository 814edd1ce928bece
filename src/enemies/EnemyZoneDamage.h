#pragma once

#include "combat/pooling/PoolingObject.h"
#include "engine/base/Vector.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"

namespace gorvo {

class Enemy;

// A telegraphed strike a skill places: its marker grows from nothing over the delay, and only
// then the shape (a circle, or a turned box) strikes the player's side. A strike whose caster
// dies first never lands.
class EnemyZoneDamage : public PoolingObject {
 public:
  float circleRadius = 0.0f;                  // > 0: a circle of this radius at size 1
  engine::Vec2 boxSize;                       // otherwise a box of this size at size 1
  engine::Ref<engine::GameObject> childIcon;  // the growing marker
  engine::Prefab fx;                          // at the strike, scaled by fxScale x size; may be empty
  float fxScale = 1.0f;

  engine::Ref<Enemy> Owner;
  float delayCast = 0.0f;
  float damageCast = 0.0f;
  float size = 1.0f;
  bool follow = false;  // keeps its offset from the caster while the marker grows
  engine::Vec3 cachedPos;

  // `angle` in degrees about the screen's normal; the strike lands `skillDelay` seconds on.
  void InitKillZone(Enemy* e, float skillDamage, float skillDelay, float size, float angle, bool follow);
  void CastDamage();
  void OnOwnerDie(Enemy* e);
  void Despawn() override;

 private:
  void Follow();
  void Unsubscribe();

  engine::TweenId grow_;
};

}  // namespace gorvo
