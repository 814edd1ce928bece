/*
 * Follows a hit on an enemy that is still alive with a delayed thunder strike. OnHit puts the
 * enemy in a slot of pending_ and starts a timer; Strike empties the slot and deals the damage,
 * unless Forget cancelled it because the enemy died first. One enemy can hold several slots but
 * needs a single OnEnemyDie subscription, added with its first slot and removed with its last.
 */
#include "player/weapons/ThunderSuriken.h"

#include "combat/SpawnHelpers.h"
#include "core/common/PrefabRegistry.h"
#include "enemies/Enemy.h"
#include "pickups/AnimationEffect.h"
#include "player/weapons/WeaponTemplates.h"
#include "presentation/SoundManager.h"

namespace gorvo {

Weapon* ThunderSuriken::Add(engine::GameObject& root, const WeaponDataConfig& config) {
  auto* weapon = root.AddComponent<ThunderSuriken>();
  weapon->delayStrike = NumberOr(config.values, "delayStrike", weapon->delayStrike);
  weapon->fxStrike = PrefabRegistry::CopyFor(TextOf(config.values, "fxStrike"), config.ID);
  weapon->scaleFx = NumberOr(config.values, "scaleFx", weapon->scaleFx);
  weapon->sfxStrike = WeaponClipAt(TextOf(config.values, "sfxStrike"));
  return weapon;
}

void ThunderSuriken::OnHit(Enemy* e) {
  RangeWeapon::OnHit(e);
  if (!e || !e->IsAlive()) return;
  // Checked before the slot is filled; afterwards Pending would be true and nothing would
  // subscribe.
  if (!Pending(e)) e->OnEnemyDie.Add(this, [this](Enemy* dead) { Forget(dead); });
  // Free slots are reused and pending_ never shrinks, so the index held by a timer stays in range.
  size_t slot = 0;
  while (slot < pending_.size() && pending_[slot].enemy) ++slot;
  if (slot == pending_.size()) pending_.emplace_back();
  pending_[slot].enemy = e;
  pending_[slot].timer = weaponDispose.After(delayStrike, [this, slot] { Strike(slot); });
}

void ThunderSuriken::Strike(size_t slot) {
  Enemy* e = pending_[slot].enemy.Get();
  // Emptied before Pending is asked, so that it counts just the other strikes still due on this
  // enemy.
  pending_[slot].enemy.Reset();
  if (!e) return;
  if (!Pending(e)) e->OnEnemyDie.Remove(this);
  if (!e->IsAlive()) return;
  // The thunder is never critical, whatever the throw was.
  const float damage = crit ? Damage() / 2.0f : Damage();
  e->TakeDamage(damage, pushBackBase, nullptr, false, false);
  if (fxStrike) Helper::SpawnEffect(fxStrike, e->transform().position(), nullptr, scaleFx);
  PlayClip(sfxStrike);
}

void ThunderSuriken::Forget(Enemy* dead) {
  for (PendingStrike& p : pending_)
    if (p.enemy.Get() == dead) {
      weaponDispose.Cancel(p.timer);
      p.enemy.Reset();
    }
  if (dead) dead->OnEnemyDie.Remove(this);
}

bool ThunderSuriken::Pending(const Enemy* e) const {
  for (const PendingStrike& p : pending_)
    if (p.enemy.Get() == e) return true;
  return false;
}

void ThunderSuriken::OnDisable() {
  for (PendingStrike& p : pending_)
    if (Enemy* e = p.enemy.Get()) {
      e->OnEnemyDie.Remove(this);
      p.enemy.Reset();
    }
  RangeWeapon::OnDisable();
}

}  // namespace gorvo
