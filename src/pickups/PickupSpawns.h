#pragma once

// The ready-made spawns of pickups and floating numbers, on the spawn family of
// combat/SpawnHelpers.h: templates come from the sprite catalogue, and a missing one is logged.

#include "core/common/EItemInGame.h"
#include "core/common/ETextDamageType.h"
#include "engine/base/Vector.h"

namespace gorvo::Helper {

// Only for a point inside the screen margin (IsInScreen): a TextDamage under textImpactParent.
void ShowTextDamage(float damage, engine::Vec3 pos, ETextDamageType dmgType);
void ShowTextMiss(engine::Vec3 pos);  // anywhere
// A coin of `value` joins lstCoin, unless the field holds maxCoinInGame coins already: then
// the value goes to one of them (ObjectPooler::AddCoin).
void SpawnCoin(engine::Vec3 pos, int value);
// The boss chest, dressed, with its pointer arrow; it joins listItemInGames.
void SpawnFieldChest(engine::Vec3 pos);
void SpawnFieldWeapon(engine::Vec3 pos);  // SpawnUpgrade of a Weapon
// A weapon or boost pickup of value 1 with the kind's icon and draw order, dressed, with its
// pointer arrow; it joins listItemInGames.
void SpawnUpgrade(engine::Vec3 pos, EItemInGame type);

}  // namespace gorvo::Helper
