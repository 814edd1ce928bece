#include "defences/TowerBullet.h"

#include "combat/BulletFlight.h"
#include "combat/SpawnHelpers.h"
#include "defences/Tower.h"
#include "enemies/Enemy.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TrailRenderer.h"
#include "pickups/AnimationEffect.h"

namespace gorvo {

void TowerBullet::InitBullet(Tower* tower) {
  if (tower) TakeFlightOf(*tower);
  GoLive();
}

void TowerBullet::TakeFlightOf(Tower& tower) {
  parentTower = &tower;
  bulletSpeed = tower.bulletSpeed;
  maxDistance = tower.UnitRange() * 1.5f;
  piercingCount = tower.config.piercing;
}

void TowerBullet::GoLive() {
  IsInitilize = true;
  if (engine::TrailRenderer* t = trail.Get()) t->Clear();
  if (visualFx) currentFx = Helper::SpawnEffect(visualFx, transform().position(), &transform(), 1.0f);
  ShotBullet();
}

void TowerBullet::ShotBullet() {
  Helper::FlyStraight(*gameObject(), MaxDistance(), BulletSpeed(), rotate, rotateSpeed, [this] { OnMaxDistance(); });
}

void TowerBullet::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!IsInitilize) return;
  if (Enemy* enemy = EnemyOf(other.gameObject())) Hit(enemy);
}

void TowerBullet::Hit(Enemy* e) {
  if (Tower* tower = parentTower.Get()) tower->OnHit(e);
  if (!piercingAll && piercingCount <= 0) Despawn();
  piercingCount -= 1;
}

void TowerBullet::OnMaxDistance() { Despawn(); }

void TowerBullet::Despawn() {
  IsInitilize = false;
  if (AnimationEffect* fx = currentFx.Get()) fx->Despawn();
  currentFx = nullptr;
  PoolingObject::Despawn();
}

}  // namespace gorvo
