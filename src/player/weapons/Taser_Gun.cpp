/*
 * Turns one dart hit into a chain: the enemy hit takes the usual hit and a slow, then a circle
 * around it picks the others. The chain deals its damage directly instead of calling OnHit, which
 * would start a new chain from each enemy reached.
 */
#include "player/weapons/Taser_Gun.h"

#include "combat/TargetSearch.h"
#include "core/common/PrefabRegistry.h"
#include "enemies/Enemy.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Scene.h"
#include "pickups/LightningTrail.h"
#include "player/weapons/WeaponTemplates.h"
#include "presentation/SoundManager.h"

namespace gorvo {

Weapon* Taser_Gun::Add(engine::GameObject& root, const WeaponDataConfig& config) {
  auto* weapon = root.AddComponent<Taser_Gun>();
  weapon->lightningPrf = PrefabRegistry::CopyFor(TextOf(config.values, "lightningPrf"), config.ID);
  return weapon;
}

void Taser_Gun::OnHit(Enemy* e) {
  GunWeapon::OnHit(e);
  if (!e) return;
  const float slow = static_cast<float>(EffectHit());
  e->AddSlowHit(slow);
  if (const SoundManager* sound = SoundManager::Instance()) PlayClip(sound->lightningZapSfx);

  const engine::Vec3 from = e->transform().position();
  // A UnitRange of 8 reaches 4 units from the enemy hit, and a Damage of 40 passes on 20.
  EnemyCollidersIn(scene(), from.xy(), UnitRange() * kChainRangeShare, chain_);
  for (engine::Collider2D* c : chain_) {
    // The first enemy lies inside its own circle and would otherwise be hit twice.
    if (c->gameObject() == e->gameObject()) continue;
    if (Enemy* other = EnemyOf(c->gameObject())) {
      other->TakeDamage(Damage() * kChainDamageShare, pushBackBase, nullptr, false, crit);
      other->AddSlowHit(slow);
      CheckEffect(other);
    }
    DrawLightning(lightningPrf, transform().position(), from, c->transform().position());
  }
}

}  // namespace gorvo
