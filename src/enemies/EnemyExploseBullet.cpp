/*
 * A contact and the end of the flight share OnMaxDistance, so a piercing bullet bursts and
 * despawns too; the collider met gets no separate strike.
 */
#include "enemies/EnemyExploseBullet.h"

#include "combat/DamageCast.h"
#include "engine/scene/Scene.h"

namespace gorvo {

void EnemyExploseBullet::OnTriggerEnter2D(engine::Collider2D&) { OnMaxDistance(); }

void EnemyExploseBullet::OnMaxDistance() {
  Explose();
  Despawn();
}

void EnemyExploseBullet::Explose() {
  PlayFx();
  Helper::CastEnemyCircleDamage(scene(), transform().position().xy(), exploseRadius, bulletDamage);
}

}  // namespace gorvo
