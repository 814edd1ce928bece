#pragma once

// Builders for the tower kinds of data/towers.json, registered in the PrefabRegistry: a kind's
// tower under TowerTemplateKey, its bullet (when it fires one) under TowerBulletKey. The effect
// templates they name (data/pickups.json) are looked up when an object is built, so register
// those first.
//
// A tower's tree: the root with the class's component (TowerClasses); "base" (the pedestal
// sprite); "head" (the gunTransform, at the kind's headAt, turned to look up the field) with
// "icon" (its sprite, and the attack clip when the kind has one) and "fire_<i>" (the muzzles).
// A bullet's: the root on layer PlayerBullet with the class's component and, for the classes
// that hit on their way, its trigger; and "icon".

#include <string>

#include "core/common/ETowerType.h"
#include "data/DataTower.h"
#include "engine/scene/Prefab.h"

namespace gorvo {

std::string TowerTemplateKey(ETowerType type);  // "Tower/<type>"
std::string TowerBulletKey(ETowerType type);    // "Tower/<type>/bullet"

// The templates of a kind, each building its tree from a copy of the kind. Empty when the kind's
// class (or its bullet's class) is unknown, or it fires no bullet.
engine::Prefab TowerTemplate(ETowerType type, const TowerKindDef& kind);
engine::Prefab TowerBulletTemplate(ETowerType type, const TowerKindDef& kind);

// Every kind's tower and bullet, replacing whatever was registered under the same keys.
void RegisterTowerTemplates(const DataTower& table);

}  // namespace gorvo
