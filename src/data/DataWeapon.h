#pragma once

// The weapon table by rank (data/weapons.json): a hand with n weapon upgrades carries the weapon
// of rank n, and the number of rows is MAX_WEAPON_RANK. A row holds the weapon's stats and
// everything its template is built from: the weapon class, the attack motion, the held sprite
// and icon, the projectile, effects and sounds, and the values of its class. Which classes and
// projectile classes exist, and what values each takes, is the weapon builders' business
// (player/weapons/WeaponClasses): this table reads those values as plain numbers and names.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/PickupTemplateData.h"
#include "data/TableErrors.h"
#include "engine/base/Enum.h"

namespace gorvo::engine {
class JsonReader;
}

namespace gorvo {

// How an attack moves the hand: a stab or an arc for melee weapons, a wind-up and release for
// thrown ones, a shot with recoil for the rest.
enum class EWeaponMotion : std::uint8_t { Thrust, Sweep, Throw, Shot };

// A class's own value: a number or a name (a template key, clip, sprite or easing).
struct WeaponValue {
  std::optional<float> number;
  std::string text;
};
// A class's own values by key, read from a JSON object whose members are numbers or names.
struct WeaponValues : std::map<std::string, WeaponValue> {};

// The number under `key`, or `fallback` when the key is absent or holds a name.
float NumberOr(const WeaponValues& values, std::string_view key, float fallback);
// The name under `key`, or empty.
const std::string& TextOf(const WeaponValues& values, std::string_view key);

// The projectile of a weapon, registered as a pooled template of its own.
struct WeaponBulletDef {
  std::string bulletClass;     // "class": WeaponBullet or one of its subclasses
  SpriteDef sprite;            // pointing +x
  float radius = 0.15f;        // trigger, world units
  float speed = 10.0f;         // world units per second
  bool rotate = false;         // spins in flight
  float rotateSpeed = 720.0f;  // degrees per second
  bool piercingAll = false;
  std::string visualFx;  // effect template carried in flight, or empty
  WeaponValues values;   // the bullet class's own
};

struct WeaponDataConfig {
  int rank = 0;  // 1 ... the number of rows; in the JSON optional, taken from the entry's key
  std::string ID;
  std::string WeaponName;
  std::string WeaponDesc;
  float damage = 1.0f;       // per hit before multipliers
  float attackSpeed = 1.0f;  // attacks per second
  float range = 100.0f;      // hundredths of a world unit (a sweep's arc in degrees as well)
  float critChance = 0.0f;   // percent
  float pushback = 0.0f;
  float noiseAngle = 0.0f;  // full width in degrees of a shot's random spread
  int bulletNumb = 1;
  int piecrcing = 0;
  int effectHit = 0;  // read by the class: slow strength, radius, bounces or seconds

  std::string weaponClass;  // "class"
  EWeaponMotion motion = EWeaponMotion::Shot;
  SpriteDef sprite;           // held, grip at its left end, pointing +x
  std::string icon;           // the badge shown in menus
  float weaponLenght = 1.0f;  // world units from the grip to the tip or muzzle
  std::optional<WeaponBulletDef> bullet;
  std::string muzzleFx;  // effect at the muzzle on each shot (GunWeapon), or empty
  float muzzleFxScale = 1.0f;
  std::string hitFx;  // effect on each enemy hit (ranged), or empty
  float hitFxScale = 1.0f;
  std::string attackSfx, hitSfx;  // clips of sounds/, or empty
  float burnShare = 0.0f;         // burning ground's damage per second as a share of `damage`
  WeaponValues values;            // the class's own
};

struct DataWeapon {
  static constexpr std::string_view kFile = "data/weapons.json";  // under the assets folder

  std::map<int, WeaponDataConfig> dicWeapon;  // keys run 1 ... n without gaps (the loader refuses gaps)

  // The row of `rank`, or null for a rank <= 0 or beyond the table.
  const WeaponDataConfig* GetDataConfig(int rank) const;
  int Count() const { return static_cast<int>(dicWeapon.size()); }
};

void ReadJson(engine::JsonReader& r, DataWeapon& table);

// Every sprite name (held, icon, projectile), effect key and clip name, each with its JSON
// pointer in data/weapons.json. A class's own names are checked by the weapon builders.
std::vector<NameUse> SpriteUses(const DataWeapon& table);
std::vector<NameUse> EffectUses(const DataWeapon& table);
std::vector<NameUse> SoundUses(const DataWeapon& table);

}  // namespace gorvo

template <>
struct gorvo::engine::EnumInfo<gorvo::EWeaponMotion> {
  using E = gorvo::EWeaponMotion;
  static constexpr std::array<EnumMember<E>, 4> members{{
      {E::Thrust, "Thrust"},
      {E::Sweep, "Sweep"},
      {E::Throw, "Throw"},
      {E::Shot, "Shot"},
  }};
  static_assert(members.size() == static_cast<std::size_t>(E::Shot) + 1, "one row per motion");
};
