/*
 * Turns trigger entries into hits: ActiveHurtBox stores the crit flag and opens the collider,
 * entering enemies go through HitEnemy with that flag, and DeactiveHurtBox closes it again.
 */
#include "player/weapons/WeaponHurtBox.h"

#include "combat/SpawnHelpers.h"
#include "enemies/Enemy.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider2D.h"
#include "player/weapons/MeleWeapon.h"

namespace gorvo {

void WeaponHurtBox::ActiveHurtBox(bool crit) {
  if (const MeleWeapon* weapon = parentWeapon.Get())
    engine::Log::Debug("hurt box on: damage {}, crit {}", weapon->Damage(), crit);
  // Set before the collider is enabled, so an entry that follows reads this swing's crit and not
  // the last one's.
  isCrit = crit;
  if (engine::Collider2D* c = weaponCollider.Get()) c->SetEnabled(true);
}

void WeaponHurtBox::DeactiveHurtBox() {
  if (engine::Collider2D* c = weaponCollider.Get()) c->SetEnabled(false);
}

void WeaponHurtBox::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!parentWeapon) return;
  if (auto* enemy = dynamic_cast<Enemy*>(Helper::GetEnemy(other.gameObject()))) HitEnemy(*enemy);
}

void WeaponHurtBox::HitEnemy(Enemy& enemy) {
  // Not checked for null here: OnTriggerEnter2D has already done so, and another caller must too.
  MeleWeapon* weapon = parentWeapon.Get();
  weapon->OnHit(&enemy);
  enemy.TakeDamage(weapon->Damage(), weapon->pushBackBase, nullptr, false, isCrit);
}

}  // namespace gorvo
