/*
 * Runs a pooled projectile from GoLive to Despawn, with IsInitilize gating trigger hits in
 * between. TakeFlight comes before GoLive, because ShotBullet reads speed and range as the flight
 * starts.
 */
#include "combat/Projectile.h"

#include "combat/BulletFlight.h"
#include "combat/DamageContract.h"
#include "combat/SpawnHelpers.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TrailRenderer.h"

namespace gorvo {

void Projectile::TakeFlight(float speed, float unitRange, int piercing) {
  bulletSpeed = speed;
  maxDistance = unitRange * 1.5f;
  piercingCount = piercing;
}

void Projectile::GoLive() {
  IsInitilize = true;
  if (engine::TrailRenderer* t = trail.Get()) t->Clear();
  if (visualFx) currentFx = Helper::SpawnEffect<PoolingObject>(visualFx, transform().position(), &transform(), 1.0f);
  ShotBullet();
}

void Projectile::ShotBullet() {
  Helper::FlyStraight(*gameObject(), MaxDistance(), BulletSpeed(), rotate, rotateSpeed, [this] { OnMaxDistance(); });
}

void Projectile::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!IsInitilize) return;
  if (EnemyTarget* enemy = Helper::GetEnemy(other.gameObject())) Contact(*enemy);
}

void Projectile::CountHit() {
  // Tested before the decrement: with piercingCount 2, the hits that find 2 and 1 pass through and
  // the third, finding 0, ends the flight.
  if (!piercingAll && piercingCount <= 0) Despawn();
  piercingCount -= 1;
}

void Projectile::OnMaxDistance() { Despawn(); }

void Projectile::Despawn() {
  // Cleared first, so a trigger met during the return is ignored.
  IsInitilize = false;
  if (PoolingObject* fx = currentFx.Get()) fx->Despawn();
  currentFx = nullptr;
  PoolingObject::Despawn();
}

}  // namespace gorvo
