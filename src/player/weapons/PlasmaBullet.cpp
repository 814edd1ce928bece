/*
 * Zaps the enemies around a flying orb on a repeating timer and ties a lightning line to the orb
 * for the colliders found. CastEnemy adds lines to lstLight, LateUpdate moves their start points,
 * and a line's own OnDespawn takes it out again through Forget. When the orb is fired, despawned
 * or disabled, LetGoOfLines cuts these ties, since a line can outlast the orb's flight.
 */
#include "player/weapons/PlasmaBullet.h"

#include <algorithm>

#include "combat/SpawnHelpers.h"
#include "combat/TargetSearch.h"
#include "core/common/PrefabRegistry.h"
#include "enemies/Enemy.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "pickups/LightningTrail.h"
#include "player/weapons/RangeWeapon.h"

namespace gorvo {
namespace {

// Lines alive at once: a few zaps' worth, each reaching a handful of enemies.
constexpr size_t kLinesReserved = 32;

}  // namespace

WeaponBullet* PlasmaBullet::Add(engine::GameObject& root, const WeaponBulletDef& def) {
  auto* bullet = root.AddComponent<PlasmaBullet>();
  bullet->lightningPrf = PrefabRegistry::CopyFor(TextOf(def.values, "lightningPrf"), def.bulletClass);
  bullet->interval = NumberOr(def.values, "interval", bullet->interval);
  return bullet;
}

void PlasmaBullet::Awake() {
  WeaponBullet::Awake();
  lstLight.reserve(kLinesReserved);
}

void PlasmaBullet::ShotBullet() {
  WeaponBullet::ShotBullet();
  // A reused orb must not start a new flight still holding lines from the last one.
  LetGoOfLines();
  disposable.Every(interval, [this] { CastEnemy(); });
}

void PlasmaBullet::CastEnemy() {
  const RangeWeapon* weapon = parentWeapon.Get();
  if (!weapon) return;
  const engine::Vec3 from = transform().position();
  EnemyCollidersIn(scene(), from.xy(), ToWorldUnits(static_cast<float>(weapon->EffectHit())), hits_);
  for (const engine::Collider2D* collider : hits_) {
    // A collider with no Enemy behind it takes no hit but still gets a line.
    if (Enemy* enemy = EnemyOf(collider->gameObject())) ReportHit(enemy);
    if (!lightningPrf) continue;
    auto* line = Helper::SpawnEffect<LightningTrail>(lightningPrf, from, nullptr, 1.0f);
    if (!line) continue;
    line->SetLine(from, collider->transform().position());
    line->OnDespawn.Add(this, [this](AnimationEffect* ended) { Forget(ended); });
    lstLight.emplace_back(line);
  }
  hits_.clear();
}

void PlasmaBullet::LateUpdate() {
  const engine::Vec3 from = transform().position();
  // Just the start point is passed, so this follows the orb and not the enemy at the far end.
  for (const engine::Ref<LightningTrail>& line : lstLight)
    if (LightningTrail* l = line.Get()) l->SetLine(from);
}

void PlasmaBullet::Forget(const AnimationEffect* line) {
  const auto it = std::find_if(lstLight.begin(), lstLight.end(),
                               [line](const engine::Ref<LightningTrail>& l) { return l.Get() == line; });
  if (it != lstLight.end()) lstLight.erase(it);
}

void PlasmaBullet::LetGoOfLines() {
  // Unsubscribe before clearing: afterwards the lines can no longer be reached from here, and
  // their OnDespawn would still call into this orb.
  for (const engine::Ref<LightningTrail>& line : lstLight)
    if (LightningTrail* l = line.Get()) l->OnDespawn.Remove(this);
  lstLight.clear();
}

void PlasmaBullet::Despawn() {
  LetGoOfLines();
  WeaponBullet::Despawn();
}

void PlasmaBullet::OnDisable() {
  LetGoOfLines();
  WeaponBullet::OnDisable();
}

}  // namespace gorvo
