#pragma once

// The weapon classes and projectile classes a row of data/weapons.json may name, by name: each
// with the base its template is built on, the factory that adds its component and reads its own
// values, and the values it takes (checked with the assets). A new class is a file of its own
// and one line in the table of WeaponClasses.cpp.

#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "data/DataWeapon.h"
#include "engine/scene/GameObject.h"

namespace gorvo {

class Weapon;
class WeaponBullet;

// What the template builder gives the class before the factory's component takes over: a blade
// (hurt box, tip) or a muzzle (fire point, projectile, hit effect).
enum class EWeaponBase : std::uint8_t { Melee, Ranged };

// What a class's own value names, and so what it is checked against.
enum class EWeaponValueKind : std::uint8_t {
  Number,    // within [min, max]
  Effect,    // an effect template of data/pickups.json
  Template,  // any template of data/pickups.json (a PhotonTrail, say)
  Sound,     // a clip of sounds/
  Sprite,    // a sprite of the art catalogue
  Ease,      // an easing name (engine::Ease)
};

struct WeaponValueRule {
  std::string_view key;
  EWeaponValueKind kind = EWeaponValueKind::Number;
  bool required = false;
  double min = -std::numeric_limits<double>::infinity();  // numbers only, inclusive
  double max = std::numeric_limits<double>::infinity();
};

struct WeaponClassInfo {
  std::string_view name;
  EWeaponBase base = EWeaponBase::Ranged;
  bool firesBullet = true;  // its rows must describe a projectile ("bullet")
  // Adds the class's component to the template's root and sets its own values from the row.
  Weapon* (*add)(engine::GameObject& root, const WeaponDataConfig& config) = nullptr;
  std::span<const WeaponValueRule> values;
};

struct BulletClassInfo {
  std::string_view name;
  WeaponBullet* (*add)(engine::GameObject& root, const WeaponBulletDef& def) = nullptr;
  std::span<const WeaponValueRule> values;
};

std::span<const WeaponClassInfo> WeaponClasses();
std::span<const BulletClassInfo> BulletClasses();
// Null for a name no table line has.
const WeaponClassInfo* FindWeaponClass(std::string_view name);
const BulletClassInfo* FindBulletClass(std::string_view name);

// Factories of classes with no values of their own.
template <typename T>
Weapon* AddWeapon(engine::GameObject& root, const WeaponDataConfig& /*config*/) {
  return root.AddComponent<T>();
}
template <typename T>
WeaponBullet* AddBullet(engine::GameObject& root, const WeaponBulletDef& /*def*/) {
  return root.AddComponent<T>();
}

}  // namespace gorvo
