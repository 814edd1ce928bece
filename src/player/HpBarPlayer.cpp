/*
 * Keeps the width of the fill in step with the player's hit points through the player's OnHpChange
 * event. Init subscribes and shows the bar, Despawn unsubscribes and hides it, and OnDestroy also
 * drops the subscription.
 */
#include "player/HpBarPlayer.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "player/Player.h"

namespace gorvo {

void HpBarPlayer::Init() {
  if (engine::SpriteRenderer* fill = bar.Get()) {
    fill->transform().SetLocalScale({1, 1, 1});
    fill->SetSprite(fullHpSprite);
  }
  if (Player* player = Player::Instance()) {
    // Removing first keeps a repeated Init down to one listener.
    player->OnHpChange.Remove(this);
    player->OnHpChange.Add(this, [this] { OnHpChange(); });
  }
  gameObject()->SetActive(true);
}

void HpBarPlayer::Despawn() {
  if (Player* player = Player::Instance()) player->OnHpChange.Remove(this);
  gameObject()->SetActive(false);
}

void HpBarPlayer::OnDestroy() {
  if (Player* player = Player::Instance()) player->OnHpChange.Remove(this);
}

void HpBarPlayer::OnHpChange() {
  const Player* player = Player::Instance();
  engine::SpriteRenderer* fill = bar.Get();
  // Guards the division; 30 of 120 hit points scale the fill to 0.25.
  if (!player || !fill || player->MaxHp() <= 0.0f) return;
  fill->transform().SetLocalScale({player->CurrentHp() / player->MaxHp(), 1, 1});
}

}  // namespace gorvo
