#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gorvo::engine {
class Collider2D;
}

namespace gorvo {

class Enemy;
class MeleWeapon;

// A melee weapon's blade: a trigger enabled only while the weapon swings. Each enemy that comes
// into it is hit once per entry.
class WeaponHurtBox : public engine::Component {
 public:
  engine::Ref<engine::Collider2D> weaponCollider;
  engine::Ref<MeleWeapon> parentWeapon;
  bool isCrit = false;

  void ActiveHurtBox(bool crit);
  void DeactiveHurtBox();

  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  // The weapon's OnHit, then its damage. The timer bomb's box only plants (OnHit).
  virtual void HitEnemy(Enemy& enemy);
};

}  // namespace gorvo
