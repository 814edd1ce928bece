#pragma once

#include "engine/scene/Prefab.h"
#include "player/weapons/MeleWeapon.h"

namespace gorvo {

// Plants a ticking bomb (TimerBombBullet) on the first living enemy each thrust touches; the
// thrust itself does no damage, the blast does.
class TimerBomb : public MeleWeapon {
 public:
  engine::Prefab timerBombBullet;  // the bomb, the row's projectile
  bool firstHit = false;           // this attack may still plant

  // The projectile comes from the row's "bullet".
  static Weapon* Add(engine::GameObject& root, const WeaponDataConfig& config);

  void PerformAttack() override;
  // Plants on the first living enemy of the attack; later touches do nothing.
  void OnHit(Enemy* e) override;
  // The blast reached `e`: the melee hit (sound, effects, blood) and the weapon's damage,
  // never another bomb.
  void BombHit(Enemy* e);
  WeaponHurtBox* AddHurtBox(engine::GameObject& blade) override;
};

}  // namespace gorvo
