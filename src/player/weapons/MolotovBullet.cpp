/*
 * Flies a spinning bottle that turns into a burning patch at its first hit or when it runs out of
 * distance. Both endings lead to StartBurn, and the explosed flag lets just the first one through.
 * From there, timers in disposable drive the repeated CastDamage calls and one final TimeOut,
 * which clears the fire and despawns the bullet. Damage, crit and size are read from the parent
 * weapon at the moment they are needed.
 */
#include "player/weapons/MolotovBullet.h"

#include "combat/DamageCast.h"
#include "combat/SpawnHelpers.h"
#include "core/common/PrefabRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "pickups/AnimationEffect.h"
#include "player/weapons/RangeWeapon.h"

namespace gorvo {

WeaponBullet* MolotovBullet::Add(engine::GameObject& root, const WeaponBulletDef& def) {
  auto* bullet = root.AddComponent<MolotovBullet>();
  bullet->rotateAngle = NumberOr(def.values, "rotateAngle", bullet->rotateAngle);
  bullet->exploseFx = PrefabRegistry::CopyFor(TextOf(def.values, "exploseFx"), def.bulletClass);
  bullet->fireFx = PrefabRegistry::CopyFor(TextOf(def.values, "fireFx"), def.bulletClass);
  bullet->fadeFx = PrefabRegistry::CopyFor(TextOf(def.values, "fadeFx"), def.bulletClass);
  bullet->groundFx = PrefabRegistry::CopyFor(TextOf(def.values, "groundFx"), def.bulletClass);
  return bullet;
}

void MolotovBullet::OnSpawn() {
  // The template's "icon" exists only once the whole tree is built.
  if (!icon)
    if (engine::Transform* child = transform().Find("icon"))
      icon = child->gameObject().GetComponent<engine::SpriteRenderer>();
}

// A UnitRange of 4 gives scale 2, and so a BurnRadius of 1. Without a weapon the scale falls back
// to 1, so the effects can still be drawn.
float MolotovBullet::FxScale() const {
  const RangeWeapon* weapon = parentWeapon.Get();
  return weapon ? weapon->UnitRange() * 0.5f : 1.0f;
}

void MolotovBullet::ShotBullet() {
  WeaponBullet::ShotBullet();
  // Undo what an earlier burn left on a reused bullet: the set flag would block StartBurn and the
  // bottle would stay hidden.
  explosed = false;
  if (engine::SpriteRenderer* bottle = icon.Get()) bottle->SetEnabled(true);
  const float speed = BulletSpeed();
  // A distance of 10 at speed 5 spreads the turn over 2 s; the check avoids dividing by a zero
  // speed.
  const float flightTime = speed > 0.0f ? MaxDistance() / speed : 0.0f;
  scene().tweens().Rotate(*gameObject(), rotateAngle, flightTime).SetRelative().SetEase(engine::Ease::Linear);
}

void MolotovBullet::Hit(Enemy* /*e*/) {
  if (!explosed) StartBurn();
}

void MolotovBullet::OnMaxDistance() {
  if (!explosed) StartBurn();
}

void MolotovBullet::StartBurn() {
  scene().tweens().KillTarget(*gameObject());
  explosed = true;
  if (engine::SpriteRenderer* bottle = icon.Get()) bottle->SetEnabled(false);
  const engine::Vec3 at = transform().position();
  const float scale = FxScale();
  if (exploseFx) Helper::SpawnEffect(exploseFx, at, nullptr, scale);
  // The fire takes the place of whatever the bottle carried in flight.
  if (PoolingObject* carried = currentFx.Get()) carried->Despawn();
  currentFx = fireFx ? Helper::SpawnEffect(fireFx, at, nullptr, scale) : nullptr;

  const RangeWeapon* weapon = parentWeapon.Get();
  const int seconds = weapon ? weapon->EffectHit() : 0;
  // With EffectHit 3, damage falls at 0, 1 and 2 s and TimeOut at 3 s; with 1 there is just the
  // immediate damage. With 0 no damage is dealt and the zero delay leads to TimeOut.
  if (seconds > 0) {
    CastDamage();
    // The last tick comes a second before the fire goes out, never at the same moment.
    if (seconds > 1)
      disposable.Every(
          kBurnInterval, [this] { CastDamage(); }, engine::TimeKind::Scaled, seconds - 1);
  }
  disposable.After(seconds, [this] { TimeOut(); });
}

void MolotovBullet::CastDamage() {
  const RangeWeapon* weapon = parentWeapon.Get();
  if (!weapon) return;
  Helper::DamageCastArgs args;
  args.damage = weapon->Damage() * weapon->burnShare;
  args.crit = weapon->crit;
  Helper::CastDamage(scene(), transform().position().xy(), BurnRadius(), args);
}

void MolotovBullet::TimeOut() {
  // The fire's position is taken before it is despawned, because the closing effects are placed
  // there.
  const PoolingObject* fire = currentFx.Get();
  const engine::Vec3 at = fire ? fire->transform().position() : transform().position();
  const float scale = FxScale();
  if (PoolingObject* burning = currentFx.Get()) burning->Despawn();
  currentFx = nullptr;
  if (fadeFx) Helper::SpawnEffect(fadeFx, at, nullptr, scale);
  if (groundFx) Helper::SpawnEffect(groundFx, at, nullptr, scale);
  Despawn();
}

}  // namespace gorvo
