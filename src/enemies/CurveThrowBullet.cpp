/*
 * Splits a lob into two motions of equal length: the root travels along the ground through FlyTo,
 * while a tween on the icon child fakes height and size. Reaching the distance calls
 * OnMaxDistance, which bursts and despawns. ShotBullet first undoes what an earlier flight left on
 * the pooled object.
 */
#include "enemies/CurveThrowBullet.h"

#include "combat/DamageCast.h"
#include "combat/SpawnHelpers.h"
#include "enemies/Enemy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "presentation/SoundManager.h"

namespace gorvo {

void CurveThrowBullet::ShotBullet() {
  StopParts();
  scene().tweens().KillTarget(*gameObject());
  transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  icon->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  icon->transform().SetLocalPosition({});
  if (shadow) shadow->transform().SetLocalPosition({});

  dir = dir.Normalized();
  // A range of 8 gives 6 units; at speed 3 the flight lasts 2 s, 1 s up and 1 s down.
  const float distance = kReach * Owner->AttackRange();
  FlyTo(distance);
  const float flight = bulletSpeed > 0.0f ? distance / bulletSpeed : 0.0f;
  engine::GameObject& lobbed = *icon;
  // Two yoyo loops of half the flight bring the icon back to the ground as the root arrives.
  scene()
      .tweens()
      .Value(lobbed, 0.0f, 1.0f, flight * 0.5f,
             [this](float rise) {
               // Halfway up, at rise 0.5, the size is 1.25 and the default height 2.5.
               const float size = 1.0f + (kPeakScale - 1.0f) * rise;
               icon->transform().SetLocalPosition({0.0f, highToss * rise, 0.0f});
               icon->transform().SetLocalScale({size, size, 1.0f});
             })
      .SetEase(scaleCurve)
      .SetLoops(2, engine::LoopType::Yoyo);
  if (isRotate) Spin(lobbed);
}

void CurveThrowBullet::OnMaxDistance() {
  Explose();
  Despawn();
}

void CurveThrowBullet::Explose() {
  const engine::Vec3 at = transform().position();
  Helper::CastEnemyCircleDamage(scene(), at.xy(), exploseRadius, bulletDamage);
  if (hitFx) Helper::SpawnEffect<PoolingObject>(hitFx, at, nullptr, exploseRadius);
  if (hitSfx)
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFx(hitSfx, false);
}

void CurveThrowBullet::OnDisable() {
  EnemyBullet::OnDisable();
  StopParts();
}

// These tweens target the children, so killing the bullet's own tweens does not stop them, and the
// icon's callback would go on moving it.
void CurveThrowBullet::StopParts() {
  if (icon) scene().tweens().KillTarget(*icon);
  if (shadow) scene().tweens().KillTarget(*shadow);
}

}  // namespace gorvo
