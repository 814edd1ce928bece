/*
 * InitKillZone subscribes to the caster's death and starts a single tween that grows the marker.
 * The strike is that tween's completion callback, so it lands just as the marker reaches full
 * size. A finished strike and a dead caster both end in Despawn, which drops the subscription and
 * the tween before the object goes back to the pool.
 */
#include "enemies/EnemyZoneDamage.h"

#include "combat/DamageCast.h"
#include "combat/SpawnHelpers.h"
#include "enemies/Enemy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace gorvo {

void EnemyZoneDamage::InitKillZone(Enemy* e, float skillDamage, float skillDelay, float zoneSize, float angle,
                                   bool followOwner) {
  // Must run while Owner still names the previous caster, since Unsubscribe reaches the event
  // through it.
  Unsubscribe();
  follow = followOwner;
  // The offset is measured here, so the zone must be placed before this call.
  if (follow) cachedPos = transform().position() - e->transform().position();
  transform().SetRotationZ(angle);
  Owner = e;
  delayCast = skillDelay;
  damageCast = skillDamage;
  size = zoneSize;
  transform().SetLocalScale({size, size, 1.0f});
  childIcon->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
  e->OnEnemyDie.Add(this, [this](Enemy* owner) { OnOwnerDie(owner); });
  engine::Tween grow = scene().tweens().Scale(*childIcon, {1.0f, 1.0f, 1.0f}, delayCast).SetEase(engine::Ease::Linear);
  grow.OnComplete([this] { CastDamage(); });
  if (follow) grow.OnUpdate([this] { Follow(); });
  grow_ = grow;
}

void EnemyZoneDamage::Follow() {
  if (Enemy* owner = Owner.Get()) transform().SetPosition(owner->transform().position() + cachedPos);
}

void EnemyZoneDamage::CastDamage() {
  const engine::Vec2 at = transform().position().xy();
  // With circleRadius 2 and size 1.5 the strike has radius 3.
  if (circleRadius > 0.0f)
    Helper::CastEnemyCircleDamage(scene(), at, circleRadius * size, damageCast);
  else
    Helper::CastEnemyRectangleDamage(scene(), at, boxSize * size, damageCast, transform().rotationZ());
  if (fx)
    if (auto* effect = Helper::SpawnEffect<PoolingObject>(fx, transform().position(), nullptr, fxScale * size))
      effect->transform().SetRotationZ(transform().rotationZ());
  Despawn();
}

void EnemyZoneDamage::OnOwnerDie(Enemy*) { Despawn(); }

void EnemyZoneDamage::Despawn() {
  Unsubscribe();
  // Otherwise a zone dropped early would still strike when its marker finished growing.
  scene().tweens().Kill(grow_);
  PoolingObject::Despawn();
}

void EnemyZoneDamage::Unsubscribe() {
  if (Enemy* owner = Owner.Get()) owner->OnEnemyDie.Remove(this);
}

}  // namespace gorvo
