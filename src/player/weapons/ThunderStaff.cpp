/*
 * Carries out the whole shot in one call: it strikes the target, then the enemies around it, and
 * finishes with AttackDone, with no recoil or timer in between. The strikes go through OnHit, so
 * they share the crit of this attack.
 */
#include "player/weapons/ThunderStaff.h"

#include "combat/TargetSearch.h"
#include "core/common/PrefabRegistry.h"
#include "enemies/Enemy.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Scene.h"
#include "pickups/LightningTrail.h"
#include "player/weapons/WeaponTemplates.h"

namespace gorvo {

Weapon* ThunderStaff::Add(engine::GameObject& root, const WeaponDataConfig& config) {
  auto* weapon = root.AddComponent<ThunderStaff>();
  weapon->lightningPrf = PrefabRegistry::CopyFor(TextOf(config.values, "lightningPrf"), config.ID);
  return weapon;
}

void ThunderStaff::Shot() {
  engine::GameObject* struck = target.Get();
  // With no target the attack must still be ended.
  if (!struck) return AttackDone();
  // Read before the hit, so the lightning and the circle keep their place whatever the hit does to
  // the target.
  const engine::Vec3 at = struck->transform().position();
  const engine::GameObject* muzzle = firePos.Get();
  const engine::Vec3 from = muzzle ? muzzle->transform().position() : transform().position();
  if (Enemy* e = EnemyOf(struck)) OnHit(e);
  DrawLightning(lightningPrf, from, from, at);

  EnemyCollidersIn(scene(), at.xy(), UnitRange() * kChainRangeShare, chain_);
  for (engine::Collider2D* c : chain_) {
    if (c->gameObject() == struck) continue;
    if (Enemy* other = EnemyOf(c->gameObject())) OnHit(other);
    DrawLightning(lightningPrf, at, at, c->transform().position());
  }
  AttackDone();
}

}  // namespace gorvo
