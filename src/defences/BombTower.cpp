/*
 * Launches a bomb at the place where the target stands now, and deals the area damage when that
 * bomb reports its landing.
 */
#include "defences/BombTower.h"

#include "combat/SpawnHelpers.h"
#include "combat/TargetSearch.h"
#include "defences/BombTowerBullet.h"
#include "engine/scene/GameObject.h"

namespace gorvo {

void BombTower::Shot() {
  const engine::GameObject* target = Target();
  if (!target) return;
  PlayAnimShot();
  PlayFxShot();
  auto* bomb = Helper::SpawnTowerBullet<BombTowerBullet>(bulletPrefabs, MuzzlePosition(0));
  if (!bomb) return;
  bomb->transform().SetRotationZ(90.0f);
  bomb->InitBullet(this, target->transform().position());
}

// An effectHit of 300 is 3 world units, so Blast is given 2.
void BombTower::CastDamage(engine::Vec3 pos) { Blast(pos, ToWorldUnits(config.effectHit) / 1.5f); }

}  // namespace gorvo
