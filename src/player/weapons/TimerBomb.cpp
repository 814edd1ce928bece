/*
 * Each attack can plant one bomb. PerformAttack raises firstHit, the blade's touches arrive in
 * OnHit, and the first living enemy uses the flag up. The planted bomb calls back into BombHit
 * when it blows, and only there is damage dealt.
 */
#include "player/weapons/TimerBomb.h"

#include "combat/SpawnHelpers.h"
#include "enemies/Enemy.h"
#include "engine/scene/GameObject.h"
#include "player/weapons/TimerBombBullet.h"
#include "player/weapons/TimerBombHurtBox.h"
#include "player/weapons/WeaponTemplates.h"

namespace gorvo {

Weapon* TimerBomb::Add(engine::GameObject& root, const WeaponDataConfig& config) {
  auto* weapon = root.AddComponent<TimerBomb>();
  weapon->timerBombBullet = WeaponBulletTemplate(config);
  return weapon;
}

WeaponHurtBox* TimerBomb::AddHurtBox(engine::GameObject& blade) { return blade.AddComponent<TimerBombHurtBox>(); }

void TimerBomb::PerformAttack() {
  firstHit = true;
  MeleWeapon::PerformAttack();
}

void TimerBomb::OnHit(Enemy* e) {
  if (!e) return Weapon::OnHit(e);  // logged
  if (!firstHit || !e->IsAlive() || !timerBombBullet) return;
  // Used up before the spawn, so a projectile that turns out to be no bomb still costs this attack
  // its planting.
  firstHit = false;
  WeaponBullet* bullet = Helper::SpawnBullet(timerBombBullet, e->transform().position());
  auto* bomb = dynamic_cast<TimerBombBullet*>(bullet);
  if (!bomb) {
    if (bullet) bullet->Despawn();  // a row whose projectile is no bomb plants nothing
    return;
  }
  bomb->InitBullet(this, crit);
  bomb->SetBom(e);
}

void TimerBomb::BombHit(Enemy* e) {
  MeleWeapon::OnHit(e);
  if (e) e->TakeDamage(Damage(), pushBackBase, nullptr, false, crit);
}

}  // namespace gorvo
