/*
 * Keeps an arrow near the player turned towards one pickup. InitItem binds the arrow to the
 * pickup's events, LateUpdate places it from both current positions, and either event or the
 * arrow's own Despawn unbinds it through Forget. The `bossChest` reference marks the binding: once
 * it is reset, a second Forget does nothing.
 */
#include "pickups/BossChestDirection.h"

#include <cmath>

#include "combat/DamageContract.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace gorvo {

void BossChestDirection::InitItem(IngameObject* chest) {
  // A reused arrow must first drop its handlers on the former pickup, or that one's departure
  // would despawn it.
  Forget();
  bossChest = chest;
  Show(false);
  if (!chest) return;
  auto leave = [self = engine::Ref<BossChestDirection>(this)](IngameObject* item) {
    if (BossChestDirection* arrow = self.Get()) arrow->OnBossChestDespawn(item);
  };
  chest->OnReceived.Add(this, leave);
  // Not only on hand-over: an arrow left behind by a pickup that vanished would point at its
  // last place, or at whatever the pool reused it for.
  chest->OnDespawn.Add(this, leave);
  const engine::SpriteRenderer* chestPicture = chest->icon.Get();
  if (engine::SpriteRenderer* badge = picture.Get(); badge && chestPicture) badge->SetSprite(chestPicture->sprite());
}

void BossChestDirection::OnBossChestDespawn(IngameObject* /*chest*/) {
  Forget();
  Despawn();
}

void BossChestDirection::Despawn() {
  Forget();
  PoolingObject::Despawn();
}

void BossChestDirection::Forget() {
  if (IngameObject* chest = bossChest.Get()) {
    chest->OnReceived.Remove(this);
    chest->OnDespawn.Remove(this);
  }
  bossChest.Reset();
}

void BossChestDirection::LateUpdate() {
  const IngameObject* chest = bossChest.Get();
  const PlayerUnit* player = PlayerUnit::Instance();
  if (!chest || !player) {
    Show(false);
    return;
  }
  const engine::Vec3 from = player->transform().position();
  const engine::Vec2 to = (chest->transform().position() - from).xy();
  const float distance = to.Magnitude();
  // The zero test matters when offsetPlayer is 0: it keeps the division below from dividing by
  // zero.
  if (distance < offsetPlayer || distance <= 0.0f) {
    Show(false);
    return;
  }
  Show(true);
  const engine::Vec2 unit = to / distance;
  // With offsetPlayer 4 and a pickup 10 units to the right, the arrow stands 3 units right of the
  // player at angle 0.
  transform().SetPosition(from + engine::Vec3(unit * (offsetPlayer - 1.0f)));
  if (engine::GameObject* arrow = direction.Get())
    arrow->transform().SetRotationZ(std::atan2(unit.y, unit.x) * engine::kRadToDeg);
}

void BossChestDirection::Show(bool show) {
  if (engine::GameObject* shown = icon.Get(); shown && shown->activeSelf() != show) shown->SetActive(show);
}

}  // namespace gorvo
