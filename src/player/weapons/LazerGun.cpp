/*
 * Hits its target directly instead of launching a bullet, with a beam object to show the shot. Add
 * builds the beam, InitWeapon gives it the muzzle as its start, Shot shows it and passes it the
 * target's position, and GetTarget hides it when the search comes back empty.
 */
#include "player/weapons/LazerGun.h"

#include "core/common/Constant.h"
#include "data/PickupTemplateData.h"
#include "defences/LazerArm.h"
#include "enemies/Enemy.h"
#include "engine/scene/Scene.h"

namespace gorvo {
namespace {

constexpr float kAttackShare = 0.5f;  // of the cooldown: the beam's attack ends after it

SpriteDef Look(const std::string& sprite, float size, float height) {
  SpriteDef look;
  look.sprite = sprite;
  look.size = {size, height};
  look.sortingLayer = std::string(Constant::SORTING_LAYER_Fx);
  return look;
}

}  // namespace

Weapon* LazerGun::Add(engine::GameObject& root, const WeaponDataConfig& config) {
  auto* weapon = root.AddComponent<LazerGun>();
  const float width = NumberOr(config.values, "lazerWidth", kBeamWidth);
  std::optional<SpriteDef> hit;
  // The glow is optional: without a sprite name `hit` stays unset and the beam is created with no
  // hit look.
  if (const std::string& glow = TextOf(config.values, "lazerHitSprite"); !glow.empty()) {
    const float size = NumberOr(config.values, "lazerHitSize", kHitSize);
    hit = Look(glow, size, size);
  }
  LazerArm* beam =
      LazerArm::Create(root.scene(), &root.transform(), Look(TextOf(config.values, "lazerSprite"), 0.0f, width), hit);
  beam->gameObject()->SetActive(false);
  weapon->lazerArm = beam;
  return weapon;
}

void LazerGun::InitWeapon(const WeaponDataConfig& config, WeaponArm& arm) {
  GunWeapon::InitWeapon(config, arm);
  if (LazerArm* beam = lazerArm.Get()) {
    engine::GameObject* muzzle = firePos.Get();
    // With no muzzle the beam starts from the weapon's own transform.
    beam->InitLazer(muzzle ? muzzle->transform() : transform(), 0.0f);
  }
  ShowBeam(false);
}

void LazerGun::GetTarget() {
  GunWeapon::GetTarget();
  if (!target) ShowBeam(false);
}

void LazerGun::Shot() {
  engine::GameObject* aim = target.Get();
  if (!aim) return;
  ShowBeam(true);
  if (LazerArm* beam = lazerArm.Get()) beam->InitLazer(aim->transform().position());
  // The target may carry no Enemy; the beam is still shown, but nothing is hit.
  e = EnemyOf(aim);
  if (Enemy* hit = e.Get()) OnHit(hit);
  // At an AttackSpeed of 2 the cooldown is 0.5 seconds, so the attack ends after 0.25.
  weaponDispose.After(kAttackShare / AttackSpeed(), [this] { AttackDone(); });
}

bool LazerGun::BeamShown() const {
  const LazerArm* beam = lazerArm.Get();
  return beam && beam->gameObject()->activeSelf();
}

void LazerGun::ShowBeam(bool show) {
  if (LazerArm* beam = lazerArm.Get()) beam->gameObject()->SetActive(show);
}

}  // namespace gorvo
