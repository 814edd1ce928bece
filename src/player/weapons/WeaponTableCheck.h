#pragma once

// The weapon table against the weapon builders: what data/weapons.json can only be checked
// against once the classes are known (the data layer reads a row's class and values as plain
// names and numbers).

#include <span>
#include <string>
#include <string_view>

#include "data/DataWeapon.h"
#include "data/TableErrors.h"
#include "player/weapons/WeaponClasses.h"

namespace gorvo {

// Where a class's own names must lead.
struct WeaponNameLookups {
  NameLookup isSprite;    // the art catalogue
  NameLookup isEffect;    // an effect template of data/pickups.json
  NameLookup isTemplate;  // any template of data/pickups.json
  NameLookup isClip;      // a clip of sounds/
};

// Every row's class one of WeaponClasses and its projectile's one of BulletClasses; its motion
// one its base takes (Thrust or Sweep for a blade, Shot or Throw for the rest); a projectile
// when its class fires one; its class's and its projectile class's values as they declare them
// (every key known, the required ones present, numbers in range, names where they lead). Each
// refusal names data/weapons.json and the JSON path.
void CheckWeaponTable(const DataWeapon& table, const WeaponNameLookups& names, TableErrors& errors);

// One class's values at `at` (a JSON pointer into data/weapons.json) against the values `owner`
// declares.
void CheckWeaponValues(const WeaponValues& values, std::span<const WeaponValueRule> rules, const std::string& at,
                       std::string_view owner, const WeaponNameLookups& names, TableErrors& errors);

}  // namespace gorvo
