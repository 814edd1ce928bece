/*
 * Resolves a shot as one physics ray and hits the enemies it crosses at once, then spawns a streak
 * for show. The damage does not wait for the streak, so here bulletSpeed just sets how fast the
 * streak is told to travel.
 */
#include "player/weapons/PhotonGun.h"

#include "combat/SpawnHelpers.h"
#include "core/common/Constant.h"
#include "core/common/PrefabRegistry.h"
#include "enemies/Enemy.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Scene.h"
#include "pickups/PhotonTrail.h"
#include "player/weapons/WeaponTemplates.h"

namespace gorvo {

Weapon* PhotonGun::Add(engine::GameObject& root, const WeaponDataConfig& config) {
  auto* weapon = root.AddComponent<PhotonGun>();
  weapon->btPref = PrefabRegistry::CopyFor(TextOf(config.values, "btPref"), config.ID);
  weapon->bulletSpeed = NumberOr(config.values, "bulletSpeed", weapon->bulletSpeed);
  return weapon;
}

void PhotonGun::ShotBullet(bool /*isCrit*/) {
  const engine::GameObject* muzzle = firePos.Get();
  const engine::Transform& from = muzzle ? muzzle->transform() : transform();
  const engine::Vec3 origin = from.position();
  const engine::Vec2 dir = from.right();
  // A UnitRange of 6 gives a ray of 9 units, and the streak gets the same length so that it
  // matches the hits.
  const float lenght = UnitRange() * kRayRangeFactor;

  engine::PhysicsWorld& world = scene().physics();
  world.RaycastAll(origin.xy(), dir, lenght, world.layers().GetMask({Constant::LAYER_ENEMY}), rayHits_);
  // The hits carry the crit of the attack, as every direct hit does.
  for (const engine::RaycastHit2D& hit : rayHits_)
    if (Enemy* e = EnemyOf(hit.collider->gameObject())) OnHit(e);

  // Without a template the shot has still done its damage.
  if (!btPref) return;
  if (auto* streak = Helper::Spawn<PhotonTrail>(btPref, origin)) streak->Shot(engine::Vec3(dir), bulletSpeed, lenght);
}

}  // namespace gorvo
