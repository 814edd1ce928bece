/*
 * Flies a bomb in two tweens joined by completion callbacks: the climb ends in Fall, which moves
 * the bomb over its landing point and drops it, and the drop ends in OnMaxDistance.
 */
#include "defences/BombTowerBullet.h"

#include "defences/BombTower.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"

namespace gorvo {

void BombTowerBullet::InitBullet(BombTower* tower, engine::Vec3 target) {
  btower = tower;
  // Set before GoLive, so the landing point is known once the flight starts.
  tarPos = target;
  if (tower) TakeFlightOf(*tower);
  GoLive();
}

void BombTowerBullet::ShotBullet() {
  engine::TweenManager& tweens = scene().tweens();
  // A tween left on this object would pull against the new climb.
  tweens.KillTarget(*gameObject());
  transform().SetRotationZ(90.0f);
  const engine::Vec3 top = transform().position() + engine::Vec3{0.0f, kLift, 0.0f};
  // Speed-based: at speed 10 the 15 units take 1.5 seconds.
  tweens.Move(*gameObject(), top, BulletSpeed()).SetSpeedBased().SetEase(engine::Ease::Linear).OnComplete([this] {
    Fall();
  });
}

void BombTowerBullet::Fall() {
  transform().SetPosition(tarPos + engine::Vec3{0.0f, kLift, 0.0f});
  // The jump over draws no streak across the field.
  if (engine::TrailRenderer* t = trail.Get()) t->Clear();
  scene()
      .tweens()
      .Move(*gameObject(), tarPos, BulletSpeed())
      .SetSpeedBased()
      .SetEase(engine::Ease::Linear)
      .OnComplete([this] { OnMaxDistance(); });
}

void BombTowerBullet::OnMaxDistance() {
  // If the tower is gone, the bomb despawns without a burst.
  if (BombTower* tower = btower.Get()) tower->CastDamage(transform().position());
  Despawn();
}

}  // namespace gorvo
