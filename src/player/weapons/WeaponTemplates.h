#pragma once

// Builders for the weapon templates of data/weapons.json, registered in the PrefabRegistry: the
// weapon of a row under WeaponTemplateKey, its projectile (when it has one) under
// WeaponBulletKey. The effect templates they name (data/pickups.json) are looked up when an
// object is built, so register those first.
//
// A weapon's tree: the root with the class's component (WeaponClasses), "icon" (the held
// sprite, drawn from its grip at the origin along +x) and "range" (the probe, moved under the
// player when the weapon is equipped); a melee weapon's "blade" (the hurt box, a trigger on
// layer PlayerBullet as long as the blade) and "tip"; a ranged weapon's "muzzle" at the end of
// the barrel. A projectile's: the root on layer PlayerBullet with the class's component and its
// trigger, and "icon".

#include <string>
#include <string_view>

#include "data/DataWeapon.h"
#include "engine/scene/Prefab.h"

namespace gorvo::engine {
struct AudioClip;
}

namespace gorvo {

std::string WeaponTemplateKey(const WeaponDataConfig& config);  // "Weapon/<ID>"
std::string WeaponBulletKey(const WeaponDataConfig& config);    // "Weapon/<ID>/bullet"

// The templates of a row, each building its tree from a copy of the row. Empty when the row's
// class (or its projectile's class) is unknown.
engine::Prefab WeaponTemplate(const WeaponDataConfig& config);
engine::Prefab WeaponBulletTemplate(const WeaponDataConfig& config);

// Every row's weapon and projectile, replacing whatever was registered under the same keys.
void RegisterWeaponTemplates(const DataWeapon& table);

// For the class factories: the clip of sounds/ under `name`, or null (templates they name come
// from PrefabRegistry::CopyFor).
const engine::AudioClip* WeaponClipAt(const std::string& name);

}  // namespace gorvo
