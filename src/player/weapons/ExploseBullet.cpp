/*
 * Turns a touch or the end of the flight into one blast. Both lead to Explose, which shows the
 * effect, collects the enemies around the bullet and reports each one before the bullet despawns.
 * Source supplies the weapon that sizes the blast, and a subclass may override it.
 */
#include "player/weapons/ExploseBullet.h"

#include "combat/SpawnHelpers.h"
#include "combat/TargetSearch.h"
#include "core/common/PrefabRegistry.h"
#include "enemies/Enemy.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "pickups/AnimationEffect.h"
#include "player/weapons/RangeWeapon.h"
#include "player/weapons/WeaponTemplates.h"
#include "presentation/SoundManager.h"

namespace gorvo {

WeaponBullet* ExploseBullet::Add(engine::GameObject& root, const WeaponBulletDef& def) {
  auto* bullet = root.AddComponent<ExploseBullet>();
  bullet->ReadExploseValues(def);
  return bullet;
}

void ExploseBullet::ReadExploseValues(const WeaponBulletDef& def) {
  hitFx = PrefabRegistry::CopyFor(TextOf(def.values, "hitFx"), def.bulletClass);
  fxScale = NumberOr(def.values, "fxScale", fxScale);
  hitSfx = WeaponClipAt(TextOf(def.values, "hitSfx"));
}

const Weapon* ExploseBullet::Source() const { return parentWeapon.Get(); }

float ExploseBullet::ExploseRange() const {
  const Weapon* weapon = Source();
  return weapon ? ToWorldUnits(static_cast<float>(weapon->EffectHit())) : 0.0f;
}

void ExploseBullet::Hit(Enemy* /*e*/) { Explose(); }

void ExploseBullet::OnMaxDistance() { Explose(); }

void ExploseBullet::Explose() {
  // The flag drops before anything else, so a second call, such as a touch just as the flight
  // ends, does not blast again.
  if (!IsInitilize) return;
  IsInitilize = false;
  const engine::Vec3 at = transform().position();
  const float range = ExploseRange();
  if (hitFx) Helper::SpawnEffect(hitFx, at, nullptr, range * fxScale);
  PlayClip(hitSfx);
  // The range is a diameter: 3 world units search a radius of 1.5.
  EnemyCollidersIn(scene(), at.xy(), range * 0.5f, hits_);
  for (const engine::Collider2D* collider : hits_)
    if (Enemy* enemy = EnemyOf(collider->gameObject())) ReportHit(enemy);
  // Emptied so that no collider pointer outlives the blast.
  hits_.clear();
  Despawn();
}

}  // namespace gorvo
