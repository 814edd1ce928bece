#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Prefab.h"
#include "player/weapons/MeleWeapon.h"

namespace gorvo {

// A spiked club: the first enemy each swing hits bursts into BulletNumb spikes (CatiSpike),
// evenly spread from a random start angle.
class CatiClub : public MeleWeapon {
 public:
  engine::Prefab bulletPrefabs;  // the spike, the row's projectile
  float bulletSpeed = 8.0f;      // world units per second, handed to each spike
  bool firstHit = false;         // this swing has hit something

  // The projectile comes from the row's "bullet".
  static Weapon* Add(engine::GameObject& root, const WeaponDataConfig& config);

  void PerformAttack() override;
  // The first hit of a swing bursts into spikes, then the usual melee hit.
  void OnHit(Enemy* e) override;
  // Spikes at `pos`, flying out from `from`, which they leave alone.
  void ShotSpike(engine::Vec3 pos, Enemy* from);
  // A spike struck `e`: the melee hit (sound, effects, blood) and the club's damage, without
  // another burst.
  void SpikeHit(Enemy* e);
};

}  // namespace gorvo
