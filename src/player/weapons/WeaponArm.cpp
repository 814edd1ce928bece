/*
 * Holds, aims and swaps the weapon of one hand. Awake records the rest pose; Attack snaps back to
 * it, turns the hand to the target and raises attacking, which keeps Update from aiming until
 * AttackDone lowers it and starts the return tweens.
 */
#include "player/weapons/WeaponArm.h"

#include <cmath>

#include "core/common/PrefabRegistry.h"
#include "data/DataWeapon.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"
#include "player/weapons/Weapon.h"
#include "player/weapons/WeaponTemplates.h"
#include "util/Helper.h"

namespace gorvo {
namespace {

constexpr float kReturnSeconds = 0.1f;

float AngleOf(engine::Vec2 d) { return std::atan2(d.y, d.x) * engine::kRadToDeg; }

}  // namespace

void WeaponArm::Awake() {
  if (!HandSlot)
    if (engine::Transform* hand = transform().Find(kHandName)) HandSlot = &hand->gameObject();
  // The pose the arm wakes in becomes its rest pose, so it has to be in place before then.
  armAngle = transform().localRotationZ();
  if (engine::GameObject* hand = HandSlot.Get()) {
    handCachedPos = hand->transform().localPosition();
    handCachedLocalAngle = hand->transform().localRotationZ();
  }
  if (!CalculateObj) {
    engine::GameObject* point = scene().CreateObject("CalculateObj", &transform());
    point->transform().SetLocalPosition(handCachedPos);
    CalculateObj = point;
  }
}

void WeaponArm::Update() {
  if (!currentWeapon || attacking) return;
  engine::GameObject* aim = currentWeapon->target.Get();
  if (!aim)
    if (const Player* player = Player::Instance()) aim = player->playerTarget.Get();
  if (aim) TurnHandTo(aim->transform().position());
}

void WeaponArm::TurnHandTo(engine::Vec3 pos) {
  engine::GameObject* hand = HandSlot.Get();
  if (!hand) return;
  const engine::Vec2 d = pos.xy() - hand->transform().position().xy();
  // Closer than 0.0001 units there is no usable direction; atan2 of zeros would snap the hand to
  // angle 0.
  if (d.SqrMagnitude() < 1e-8f) return;
  hand->transform().SetRotationZ(AngleOf(d));
}

void WeaponArm::TurnArmTo(engine::Vec3 pos) {
  const engine::Vec2 d = pos.xy() - transform().position().xy();
  if (d.SqrMagnitude() < 1e-8f) return;
  transform().SetRotationZ(AngleOf(d));
}

engine::Vec3 WeaponArm::ToArmSpace(engine::Vec3 world) {
  engine::GameObject* point = CalculateObj.Get();
  if (!point) return transform().InverseTransformPoint(world);
  // Setting the world position of a child of the arm makes its local position the converted point.
  point->transform().SetPosition(world);
  return point->transform().localPosition();
}

void WeaponArm::StopMotion() {
  engine::TweenManager& tweens = scene().tweens();
  tweens.KillTarget(*gameObject());
  if (engine::GameObject* hand = HandSlot.Get()) tweens.KillTarget(*hand);
}

void WeaponArm::SetWeapon(const WeaponDataConfig& config) {
  // The old weapon goes before the new one is made, because its OnDisable stops this arm's tweens
  // and would otherwise cut into the new weapon's motion. A failure further down therefore leaves
  // the arm empty.
  if (Weapon* old = currentWeapon.Get()) scene().DestroyImmediate(old->gameObject());
  currentWeapon = nullptr;
  attacking = false;
  const engine::Prefab* prefab = PrefabRegistry::Find(WeaponTemplateKey(config));
  if (!prefab) {
    engine::Log::Error("weapon rank {}: no template '{}' registered", config.rank, WeaponTemplateKey(config));
    return;
  }
  engine::GameObject* made = scene().Instantiate(*prefab, HandSlot ? &HandSlot->transform() : &transform());
  Weapon* weapon = made ? made->GetComponent<Weapon>() : nullptr;
  if (!weapon) {
    engine::Log::Error("weapon rank {}: its template has no weapon", config.rank);
    // An object without a Weapon would otherwise stay in the hand with nothing to track it.
    if (made) scene().DestroyImmediate(made);
    return;
  }
  currentWeapon = weapon;
  weapon->InitWeapon(config, *this);
}

void WeaponArm::Attack(engine::Vec3 pos) {
  // A return tween from the last AttackDone may still be running and would pull against the new
  // pose. The arm is reset before the hand is aimed, because turning the arm also moves and turns
  // the hand.
  StopMotion();
  transform().SetLocalRotationZ(armAngle);
  if (engine::GameObject* hand = HandSlot.Get()) hand->transform().SetLocalPosition(handCachedPos);
  TurnHandTo(pos);
  attacking = true;
}

void WeaponArm::AttackDone() {
  StopMotion();
  attacking = false;
  engine::TweenManager& tweens = scene().tweens();
  // The short way round: a sweep may leave the arm a turn or more from its rest.
  const float now = transform().localRotationZ();
  // From 380 degrees to a rest of 30 the difference is -350, which becomes 10, so the arm turns on
  // to 390 instead of unwinding.
  tweens.LocalRotate(*gameObject(), now + Helper::Get180Anlge(armAngle - now), kReturnSeconds);
  if (engine::GameObject* hand = HandSlot.Get()) tweens.LocalMove(*hand, handCachedPos, kReturnSeconds);
}

void WeaponArm::ClearWeapon() {
  AttackDone();
  if (Weapon* weapon = currentWeapon.Get()) weapon->Despawn();
  currentWeapon = nullptr;
}

}  // namespace gorvo
