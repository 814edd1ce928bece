/*
 * Flies, spins and grows a projectile with tweens on its own object. FlyStraight first kills the
 * tweens already there, so GrowOverFlight has to be called after it or the growth is lost.
 */
#include "combat/BulletFlight.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace gorvo::Helper {
namespace {

constexpr float kSpinDegrees = 7200.0f;

}  // namespace

void FlyStraight(engine::GameObject& bullet, float distance, float speed, bool spin, float spinSpeed,
                 std::function<void()> arrived) {
  engine::TweenManager& tweens = bullet.scene().tweens();
  tweens.KillTarget(bullet);
  const engine::Vec3 from = bullet.transform().position();
  // The end point is fixed from the facing at launch, so the spin started below does not bend the
  // path.
  const engine::Vec3 to = from + engine::Vec3(bullet.transform().right() * distance);
  tweens.Move(bullet, to, speed).SetSpeedBased().SetEase(engine::Ease::Linear).OnComplete(std::move(arrived));
  if (spin) tweens.Rotate(bullet, kSpinDegrees, spinSpeed).SetRelative().SetSpeedBased().SetEase(engine::Ease::Linear);
}

void GrowOverFlight(engine::GameObject& bullet, float from, float to, float distance, float speed, engine::Ease ease) {
  bullet.transform().SetLocalScale({from, from, 1.0f});
  // A distance of 10 at speed 20 takes 0.5 s; a speed of zero or less gives 0 instead of dividing
  // by it.
  const float flightTime = speed > 0.0f ? distance / speed : 0.0f;
  bullet.scene().tweens().Scale(bullet, {to, to, 1.0f}, flightTime).SetEase(ease);
}

}  // namespace gorvo::Helper
