/*
 * Scatters spikes from the first enemy a swing hits and lets them strike through the club.
 * PerformAttack rearms the burst, OnHit spends it, and SpikeHit receives what a spike strikes,
 * calling the melee base directly so that firstHit plays no part.
 */
#include "player/weapons/CatiClub.h"

#include "combat/SpawnHelpers.h"
#include "enemies/Enemy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "player/weapons/CatiSpike.h"
#include "player/weapons/WeaponTemplates.h"

namespace gorvo {

Weapon* CatiClub::Add(engine::GameObject& root, const WeaponDataConfig& config) {
  auto* club = root.AddComponent<CatiClub>();
  club->bulletPrefabs = WeaponBulletTemplate(config);
  if (config.bullet) club->bulletSpeed = config.bullet->speed;
  return club;
}

void CatiClub::PerformAttack() {
  // Cleared before the base call switches the hurt box on, so the new swing's first hit finds it
  // reset.
  firstHit = false;
  MeleWeapon::PerformAttack();
}

void CatiClub::OnHit(Enemy* e) {
  if (e && !firstHit) {
    firstHit = true;
    ShotSpike(e->transform().position(), e);
  }
  MeleWeapon::OnHit(e);
}

void CatiClub::ShotSpike(engine::Vec3 pos, Enemy* from) {
  const int count = BulletNumb();
  if (count <= 0 || !bulletPrefabs) return;
  const int start = scene().random().Range(0, 360);
  // Whole degrees: 7 spikes stand 51 apart, and the last gap is 54.
  const int step = 360 / count;
  for (int i = 0; i < count; ++i) {
    WeaponBullet* bullet = Helper::SpawnBullet(bulletPrefabs, pos);
    auto* spike = dynamic_cast<CatiSpike*>(bullet);
    if (!spike) {
      if (bullet) bullet->Despawn();  // a row whose projectile is no spike scatters nothing
      return;
    }
    spike->transform().SetRotationZ(static_cast<float>(start + i * step));
    spike->InitBullet(this, crit, from);
  }
}

void CatiClub::SpikeHit(Enemy* e) {
  MeleWeapon::OnHit(e);
  // A spike's hit does not pass through the hurt box, so its damage is dealt here.
  if (e) e->TakeDamage(Damage(), pushBackBase, nullptr, false, crit);
}

}  // namespace gorvo
