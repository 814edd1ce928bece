#include "player/weapons/ScaleBullet.h"

#include "engine/base/Enum.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace gorvo {

WeaponBullet* ScaleBullet::Add(engine::GameObject& root, const WeaponBulletDef& def) {
  auto* bullet = root.AddComponent<ScaleBullet>();
  bullet->startScale = NumberOr(def.values, "startScale", bullet->startScale);
  bullet->endScale = NumberOr(def.values, "endScale", bullet->endScale);
  bullet->scaleCurve =
      engine::EnumFromName<engine::Ease>(TextOf(def.values, "scaleCurve")).value_or(bullet->scaleCurve);
  return bullet;
}

void ScaleBullet::ShotBullet() {
  WeaponBullet::ShotBullet();
  transform().SetLocalScale({startScale, startScale, 1.0f});
  const float speed = BulletSpeed();
  const float flightTime = speed > 0.0f ? MaxDistance() / speed : 0.0f;
  scene().tweens().Scale(*gameObject(), {endScale, endScale, 1.0f}, flightTime).SetEase(scaleCurve);
}

}  // namespace gorvo
