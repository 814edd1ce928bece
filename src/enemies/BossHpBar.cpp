/*
 * Scales the bar to the owner's remaining share of hit points, driven by the owner's OnTakeDamage.
 * Init subscribes for a life, and Despawn or a disable unsubscribes and stops the trail.
 */
#include "enemies/BossHpBar.h"

#include <algorithm>

#include "enemies/Enemy.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace gorvo {

void BossHpBar::Init(Enemy* owner) {
  StopTweens();
  Owner = owner;
  bar->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  whiteFlash->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  whiteFlash->SetAlpha(0.0f);
  // Removing first keeps a single subscription when Init runs again without a disable in between.
  Owner->OnTakeDamage.Remove(this);
  Owner->OnTakeDamage.Add(this, [this] { OnHpChange(); });
  root->SetActive(true);
}

void BossHpBar::OnHpChange() {
  // The killing blow is announced after the owner has left the field.
  if (!root->activeInHierarchy()) return;
  // 30 of 120 hit points give 0.25. A killing blow that leaves -5 gives 0, and a maximum of zero
  // gives 0 instead of a division by zero.
  const float val = Owner->MaxHP() > 0.0f ? std::clamp(Owner->CurrentHp() / Owner->MaxHP(), 0.0f, 1.0f) : 0.0f;
  whiteFlash->SetAlpha(1.0f);
  // A second hit within 0.2 s replaces the running trail, so two tweens never fight over its
  // scale.
  scene().tweens().KillTarget(*whiteFlash->gameObject());
  scene().tweens().Scale(*whiteFlash->gameObject(), {val, 1.0f, 1.0f}, kTrailSeconds);
  bar->transform().SetLocalScale({val, 1.0f, 1.0f});
}

void BossHpBar::Despawn() {
  OnDisable();
  root->SetActive(false);
}

void BossHpBar::OnDisable() {
  StopTweens();
  Owner->OnTakeDamage.Remove(this);
}

void BossHpBar::StopTweens() {
  // Also reached while the scene takes the tree down, children first.
  if (whiteFlash) scene().tweens().KillTarget(*whiteFlash->gameObject());
  if (bar) scene().tweens().KillTarget(*bar->gameObject());
}

}  // namespace gorvo
