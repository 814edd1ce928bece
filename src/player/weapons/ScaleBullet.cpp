/*
 * Fires like its base projectile, then starts a growth from startScale to endScale, which is given
 * the flight's distance and speed so that it is timed to the flight.
 */
#include "player/weapons/ScaleBullet.h"

#include "combat/BulletFlight.h"
#include "engine/base/Enum.h"
#include "engine/scene/GameObject.h"

namespace gorvo {

WeaponBullet* ScaleBullet::Add(engine::GameObject& root, const WeaponBulletDef& def) {
  auto* bullet = root.AddComponent<ScaleBullet>();
  bullet->startScale = NumberOr(def.values, "startScale", bullet->startScale);
  bullet->endScale = NumberOr(def.values, "endScale", bullet->endScale);
  // A missing or unknown curve name keeps the default, Linear.
  bullet->scaleCurve =
      engine::EnumFromName<engine::Ease>(TextOf(def.values, "scaleCurve")).value_or(bullet->scaleCurve);
  return bullet;
}

void ScaleBullet::ShotBullet() {
  WeaponBullet::ShotBullet();
  Helper::GrowOverFlight(*gameObject(), startScale, endScale, MaxDistance(), BulletSpeed(), scaleCurve);
}

}  // namespace gorvo
