#include "enemies/BossHpBar.h"

#include <algorithm>

#include "enemies/Enemy.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace gorvo {

void BossHpBar::Init(Enemy* owner) {
  StopTweens();
  Unsubscribe();
  Owner = owner;
  bar->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  whiteFlash->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  whiteFlash->SetAlpha(0.0f);
  Owner->OnTakeDamage.Add(this, [this] { OnHpChange(); });
  gameObject()->SetActive(true);
}

void BossHpBar::OnHpChange() {
  // The killing blow is announced after the owner has left the field.
  if (!Owner || !gameObject()->activeInHierarchy()) return;
  const float val = Owner->MaxHP() > 0.0f ? std::clamp(Owner->CurrentHp() / Owner->MaxHP(), 0.0f, 1.0f) : 0.0f;
  whiteFlash->SetAlpha(1.0f);
  scene().tweens().KillTarget(*whiteFlash->gameObject());
  scene().tweens().Scale(*whiteFlash->gameObject(), {val, 1.0f, 1.0f}, kTrailSeconds);
  bar->transform().SetLocalScale({val, 1.0f, 1.0f});
}

void BossHpBar::Despawn() {
  StopTweens();
  Unsubscribe();
  gameObject()->SetActive(false);
}

void BossHpBar::OnDisable() {
  StopTweens();
  Unsubscribe();
}

void BossHpBar::StopTweens() {
  scene().tweens().KillTarget(*whiteFlash->gameObject());
  scene().tweens().KillTarget(*bar->gameObject());
}

void BossHpBar::Unsubscribe() {
  if (Owner) Owner->OnTakeDamage.Remove(this);
}

}  // namespace gorvo
