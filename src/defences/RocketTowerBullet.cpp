/*
 * The flight is a tween over distance: ShotBullet builds the curve and runs a value from 0 to its
 * length, Follow places the rocket at that distance, and OnMaxDistance ends it. InitBullet stores
 * target and aim before GoLive, because the curve is shaped from them.
 */
#include "defences/RocketTowerBullet.h"

#include <array>
#include <cmath>

#include "defences/RocketTower.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "util/Helper.h"

namespace gorvo {

void RocketTowerBullet::InitBullet(RocketTower* tower, engine::Vec3 target, float aim) {
  rtower = tower;
  tarPos = target;
  angleDir = aim;
  if (tower) TakeFlightOf(*tower);
  GoLive();
}

void RocketTowerBullet::ShotBullet() {
  engine::TweenManager& tweens = scene().tweens();
  tweens.KillTarget(*gameObject());
  const engine::Vec3 from = transform().position();
  const float half = engine::Vec2::Distance(from.xy(), tarPos.xy()) * 0.5f;
  // The controls lie half the way out along the aim, from the start and back from the end.
  const std::array<engine::Vec3, 3> curve{Helper::GetPositionFromAngle(from, angleDir, half),
                                          Helper::GetPositionFromAngle(tarPos, angleDir - 180.0f, half), tarPos};
  path_.Build(from, curve, engine::PathType::CubicBezier, kPathSegments);
  const float length = path_.length();
  const float speed = BulletSpeed();
  // Length 6 at speed 3 takes 2 seconds; a speed of zero or less gives duration 0 instead of a
  // division by zero.
  tweens.Value(*gameObject(), 0.0f, length, speed > 0.0f ? length / speed : 0.0f, [this](float d) { Follow(d); })
      .SetEase(engine::Ease::Linear)
      .OnComplete([this] { OnMaxDistance(); });
}

void RocketTowerBullet::Follow(float distance) {
  engine::Vec2 heading;
  transform().SetPosition(path_.PointAt(distance, &heading));
  // A zero heading has no direction and atan2 would give 0 degrees, so the last angle is kept.
  if (heading != engine::Vec2{}) transform().SetRotationZ(std::atan2(heading.y, heading.x) * engine::kRadToDeg);
}

void RocketTowerBullet::OnMaxDistance() {
  if (RocketTower* tower = rtower.Get()) tower->CastDamage(transform().position());
  Despawn();
}

}  // namespace gorvo
