/*
 * Keeps a building's hit points in the run's record and shows their loss. InitBuilding must come
 * first, as it attaches the record that the other methods read and write through configBuilding. A
 * hit then runs through TakeDamage, which updates the record, lets the building die at 0, and
 * afterwards plays the feedback and raises OnHpChange.
 */
#include "defences/Building.h"

#include <algorithm>

#include "core/common/ETextDamageType.h"
#include "core/records/BuildingConfig.h"
#include "defences/BuildingHPBar.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "pickups/PickupSpawns.h"

namespace gorvo {

float Building::CurrentHP() const { return configBuilding ? configBuilding->currentHp : 0.0f; }

void Building::SetCurrentHP(float value) {
  if (configBuilding) configBuilding->currentHp = std::clamp(value, 0.0f, maxHp);
}

void Building::InitBuilding(BuildingConfig& config, const IngameData& run, const IRunContext& context) {
  configBuilding = &config;
  maxHp = config.GetMaxHP(&run, context);
  isAlive = true;
  if (config.currentHp > maxHp) {
    // Only an edited save holds more than the upgrades give.
    engine::Log::Warning("{}: {} hit points are above its maximum {}; clamped", gameObject()->name(), config.currentHp,
                         maxHp);
    config.currentHp = maxHp;
  }
  if (config.currentHp > 0.0f) {
    jumping = false;
    ShowDamage();
    if (BuildingHPBar* bar = hpBar.Get()) bar->Init(this);
  } else {
    Die();  // a building saved at 0 stays down for the day
  }
}

void Building::TakeDamage(float value, engine::Vec2 hitPos) {
  if (!configBuilding) return;
  SetCurrentHP(CurrentHP() - value);
  if (CurrentHP() <= 0.0f) {
    // Written before Die, because an override may put the building away and release the record, as
    // Barrier does; CurrentHP reads 0 from then on.
    configBuilding->currentHp = 0.0f;
    Die();
  }
  Helper::ShowTextDamage(value, engine::Vec3(hitPos), ETextDamageType::PlayerHit);
  Shake();
  ShowDamage();
  OnHpChange.Raise();
}

void Building::Die() { isAlive = false; }

void Building::DeactiveBuilding() {
  if (BuildingHPBar* bar = hpBar.Get()) bar->Despawn();
  gameObject()->SetActive(false);
  OnHpChange.Clear();
  isAlive = false;
  jumping = false;
  configBuilding = nullptr;
}

void Building::Shake() {
  // Flips even when a shake is still running and this hit starts none.
  jumpOut = !jumpOut;
  engine::GameObject* art = icon.Get();
  if (jumping || !art) return;
  engine::TweenManager& tweens = scene().tweens();
  // Completing the last shake first, so its completion cannot clear the flag of this one.
  tweens.Kill(shakeTween, true);
  jumping = true;
  // Outward is a random point up to kShakeRadius from home; the other direction is the local
  // origin, so the icon does not drift away over many hits.
  const engine::Vec3 to = jumpOut ? engine::Vec3(scene().random().InsideUnitCircle() * kShakeRadius) : engine::Vec3{};
  shakeTween = tweens.LocalJump(*art, to, kShakePower, 1, kShakeSeconds).OnComplete([this] { jumping = false; });
}

void Building::OnDisable() {
  scene().tweens().Kill(shakeTween);
  // This Kill does not ask for completion as Shake's does, so the flag and the icon's position are
  // reset by hand. A flag left set would block later shakes.
  jumping = false;
  if (engine::GameObject* art = icon.Get()) art->transform().SetLocalPosition(engine::Vec3{});
}

void Building::ShowDamage() {
  engine::SpriteRenderer* art = icon ? icon->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!art || damagedSprite.empty()) return;
  // With a maximum of 200, 99 hit points look damaged and 100 still look whole.
  const bool damaged = CurrentHP() < kDamagedShare * maxHp;
  art->SetSprite(damaged ? damagedSprite : wholeSprite);
}

}  // namespace gorvo
