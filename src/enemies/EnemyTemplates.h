#pragma once

// Builders for the enemy kinds of data/enemies.json and the bullets and zones of
// data/enemy_parts.json, registered in the PrefabRegistry under their keys: a kind under its
// name, which is what the spawner spawns (Helper::SpawnEnemy). The effect templates they name
// (data/pickups.json) are looked up when an object is built, so register those first.
//
// An enemy's tree: the root (layer Enemy, flyers included) with the Enemy (or Boss), which owns
// its parts (behaviour, mover, sprite controller, attacker, bar), and its body collider; children
// "shadow", "icon" (the body sprite, what turns and hops), "aim" with "fire_<i>" for a ranged
// kind, and "hpBar" with its back, trail and fill.

#include <string>

#include "data/DataEnemy.h"
#include "data/DataEnemyParts.h"
#include "engine/scene/Prefab.h"

namespace gorvo {

// Everything a kind takes from the shared parts.
struct EnemyLook {
  HpBarDef hpBar;
  engine::Color burnTint, coolTint;
  float flashTime = 0.08f;
};
EnemyLook LookOf(const DataEnemyParts& parts);

// The templates, each building its whole object tree from a copy of its entry.
engine::Prefab EnemyTemplate(const std::string& kind, const EnemyDef& def, const EnemyLook& look);
engine::Prefab EnemyBulletTemplate(const std::string& key, const EnemyBulletDef& def);
engine::Prefab EnemyZoneTemplate(const std::string& key, const EnemyZoneDef& def);

// Every bullet, zone and kind, replacing whatever was registered under the same keys.
void RegisterEnemyTemplates(const DataEnemy& roster, const DataEnemyParts& parts);

}  // namespace gorvo
