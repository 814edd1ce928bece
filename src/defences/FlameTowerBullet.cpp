/*
 * Launches like any tower bullet, then scales over its full distance at its speed.
 */
#include "defences/FlameTowerBullet.h"

#include "combat/BulletFlight.h"

namespace gorvo {

void FlameTowerBullet::ShotBullet() {
  TowerBullet::ShotBullet();
  Helper::GrowOverFlight(*gameObject(), startScale, endScale, MaxDistance(), BulletSpeed(), scaleCurve);
}

}  // namespace gorvo
