#include "player/weapons/DarkSoulBowBullet.h"

#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "player/weapons/RangeWeapon.h"

namespace gorvo {

void DarkSoulBowBullet::ShotBullet() {
  engine::TweenManager& tweens = scene().tweens();
  tweens.KillTarget(*gameObject());
  // Without a lifetime the path's end is the only end: a timer of 0 would end it at once.
  if (const RangeWeapon* weapon = parentWeapon.Get(); weapon && weapon->EffectHit() > 0)
    disposable.After(weapon->EffectHit(), [this] { Despawn(); });
  const engine::Vec3 from = transform().position();
  for (engine::Vec3& point : waypoints_) point = from + engine::Vec3(scene().random().InsideUnitCircle() * maxDistance);
  tweens.Path(*gameObject(), waypoints_, BulletSpeed(), engine::PathType::CatmullRom, true, kSamplesPerSegment)
      .SetSpeedBased()
      .SetEase(engine::Ease::Linear)
      .OnComplete([this] { Despawn(); });
}

}  // namespace gorvo
