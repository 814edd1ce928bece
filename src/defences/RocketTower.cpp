/*
 * The aim is fixed when the shot begins, not at launch: Shot stores the target's position and
 * angle, and Launch reads them after the delay, so a target that moves on can be missed. A landing
 * rocket comes back through CastDamage.
 */
#include "defences/RocketTower.h"

#include "combat/SpawnHelpers.h"
#include "combat/TargetSearch.h"
#include "defences/RocketTowerBullet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "util/Helper.h"

namespace gorvo {

void RocketTower::Shot() {
  const engine::GameObject* target = Target();
  if (!target) return;
  PlayAnimShot();
  PlayFxShot();
  tarPos = target->transform().position();
  angleDir = Helper::Get2DAngle(tarPos - transform().position());
  if (engine::GameObject* pod = gunTransform.Get()) pod->transform().SetRotationZ(angleDir - kPodFacing);
  // OnDisable disposes this group, so no launch runs on a tower that has been taken away.
  disposables.After(animDelay, [this] { Launch(); });
}

void RocketTower::Launch() {
  for (size_t i = 0; i < lstFirePos.size(); ++i) {
    auto* rocket = Helper::SpawnTowerBullet<RocketTowerBullet>(bulletPrefabs, MuzzlePosition(i));
    if (!rocket) continue;
    rocket->transform().SetRotationZ(90.0f);
    const engine::Vec3 aim = tarPos + engine::Vec3(scene().random().InsideUnitCircle() * randomRadius);
    rocket->InitBullet(this, aim, angleDir);
  }
}

void RocketTower::CastDamage(engine::Vec3 pos) { Blast(pos, ToWorldUnits(config.effectHit)); }

}  // namespace gorvo
