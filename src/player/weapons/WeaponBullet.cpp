#include "player/weapons/WeaponBullet.h"

#include "combat/BulletFlight.h"
#include "combat/SpawnHelpers.h"
#include "enemies/Enemy.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TrailRenderer.h"
#include "pickups/AnimationEffect.h"
#include "player/weapons/RangeWeapon.h"

namespace gorvo {

void WeaponBullet::InitBullet(RangeWeapon* weapon, bool /*crit*/) {
  parentWeapon = weapon;
  if (weapon) TakeFlightOf(*weapon, weapon->bulletSpeed);
  GoLive();
}

void WeaponBullet::TakeFlightOf(const Weapon& weapon, float speed) {
  bulletSpeed = speed;
  maxDistance = weapon.UnitRange() * 1.5f;
  piercingCount = weapon.Piercing();
}

void WeaponBullet::GoLive() {
  IsInitilize = true;
  if (engine::TrailRenderer* t = trail.Get()) t->Clear();
  if (visualFx) currentFx = Helper::SpawnEffect(visualFx, transform().position(), &transform(), 1.0f);
  ShotBullet();
}

void WeaponBullet::ShotBullet() {
  Helper::FlyStraight(*gameObject(), MaxDistance(), BulletSpeed(), rotate, rotateSpeed, [this] { OnMaxDistance(); });
}

void WeaponBullet::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!IsInitilize) return;
  if (auto* enemy = dynamic_cast<Enemy*>(Helper::GetEnemy(other.gameObject()))) Hit(enemy);
}

void WeaponBullet::Hit(Enemy* e) {
  ReportHit(e);
  if (!piercingAll && piercingCount <= 0) Despawn();
  piercingCount -= 1;
}

void WeaponBullet::ReportHit(Enemy* e) {
  if (RangeWeapon* weapon = parentWeapon.Get()) weapon->OnHit(e);
}

void WeaponBullet::OnMaxDistance() { Despawn(); }

void WeaponBullet::Despawn() {
  IsInitilize = false;
  if (AnimationEffect* fx = currentFx.Get()) fx->Despawn();
  currentFx = nullptr;
  PoolingObject::Despawn();
}

}  // namespace gorvo
