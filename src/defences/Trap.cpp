/*
 * Repeats a strike through a timer group that Awake binds to the scene's timers. ActiveTrap stores
 * the numbers and schedules DealDamge, and disabling the object cancels it.
 */
#include "defences/Trap.h"

#include "combat/DamageCast.h"
#include "engine/render/FrameAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace gorvo {

void Trap::Awake() { disposables.Bind(scene().timers()); }

void Trap::OnDisable() { disposables.Dispose(); }

void Trap::ActiveTrap(float damage, float interval) {
  trapDamge = damage;
  trapIntervel = interval;
  gameObject()->SetActive(true);
  // Activating a trap that is already running would otherwise leave two repeating strikes,
  // doubling its damage.
  disposables.Dispose();
  disposables.Every(trapIntervel, [this] { DealDamge(); });
}

// Nothing is cancelled here directly: the timer ends because hiding the object leads to OnDisable.
void Trap::DeactiveTrap() { gameObject()->SetActive(false); }

void Trap::DealDamge() {
  if (engine::FrameAnimator* animator = anim.Get()) animator->Play(kShowClip);
  Helper::DamageCastArgs strike;
  strike.damage = trapDamge;
  strike.fxHit = fxHit ? &fxHit : nullptr;
  Helper::CastDamage(scene(), transform().position().xy(), damageBox, 0.0f, strike);
}

}  // namespace gorvo
