#pragma once

// The pieces enemy kinds share (data/enemy_parts.json): the bullet and zone templates the
// attackers and skills take by key, the hit-point bar's look, the status tints and the hit
// flash. enemies/EnemyTemplates turns them into templates; the roster (DataEnemy) names them.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/PickupTemplateData.h"
#include "data/TableErrors.h"
#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/base/Vector.h"
#include "engine/tween/Ease.h"

namespace gorvo::engine {
class JsonReader;
}

namespace gorvo {

enum class EEnemyBulletClass : std::uint8_t {
  EnemyBullet,         // straight
  CurveThrowBullet,    // lobbed: lands 0.75 x the shooter's range away and bursts there
  EnemyExploseBullet,  // straight, bursts on whatever it touches and at its range
};

struct EnemyBulletDef {
  EEnemyBulletClass kind = EEnemyBulletClass::EnemyBullet;
  SpriteDef icon;                   // what flies; a lob raises it above its ground point
  std::optional<SpriteDef> shadow;  // on the ground under a lob
  float radius = 0.2f;              // the trigger, world units
  std::string hitFx;                // an effect template of data/pickups.json, or empty
  float fxScale = 1.0f;
  std::string hitSfx;  // a clip of sounds/, or empty
  bool piecring = false;
  bool isRotate = false;
  bool stay = false;
  float rotateSpeed = 0.0f;    // degrees per second
  float exploseRadius = 1.5f;  // the bursting classes
  float highToss = 5.0f;       // a lob's peak height
  // A lob's rise: the height and size follow this ease up over the first half of the flight
  // and mirror it back down over the second.
  engine::Ease scaleCurve = engine::Ease::OutQuad;
};

// A telegraphed strike: the fill grows inside the ring, then the shape strikes. Exactly one of
// circleRadius and boxSize is set; the sprites are drawn at the shape's size.
struct EnemyZoneDef {
  float circleRadius = 0.0f;
  engine::Vec2 boxSize;
  SpriteDef ring;
  SpriteDef fill;
  std::string fx;  // an effect template, or empty
  float fxScale = 1.0f;
};

// The bar every enemy carries; each kind sets where it sits and how wide it is.
struct HpBarDef {
  SpriteDef back;
  SpriteDef trail;  // the white part that catches up with the fill
  SpriteDef fill;
};

struct DataEnemyParts {
  static constexpr std::string_view kFile = "data/enemy_parts.json";  // under the assets folder

  std::map<std::string, EnemyBulletDef> bullets;  // by template key
  std::map<std::string, EnemyZoneDef> zones;      // by template key
  HpBarDef hpBar;
  // Multiplied into a kind's sprite while it burns or is slowed, unless it has status frames.
  engine::Color burnTint{1.0f, 0.55f, 0.35f, 1.0f};
  engine::Color coolTint{0.55f, 0.8f, 1.0f, 1.0f};
  float flashTime = 0.08f;  // seconds a hit shows the kind's flash frame
};

void ReadJson(engine::JsonReader& r, DataEnemyParts& table);

// Every sprite name, effect key and clip name, each with its JSON pointer in the file.
std::vector<NameUse> SpriteUses(const DataEnemyParts& table);
std::vector<NameUse> EffectUses(const DataEnemyParts& table);
std::vector<NameUse> SoundUses(const DataEnemyParts& table);
// The bullet and zone keys, each at its own entry.
std::vector<NameUse> TemplateKeys(const DataEnemyParts& table);

}  // namespace gorvo

template <>
struct gorvo::engine::EnumInfo<gorvo::EEnemyBulletClass> {
  using E = gorvo::EEnemyBulletClass;
  static constexpr std::array<EnumMember<E>, 3> members{{
      {E::EnemyBullet, "EnemyBullet"},
      {E::CurveThrowBullet, "CurveThrowBullet"},
      {E::EnemyExploseBullet, "EnemyExploseBullet"},
  }};
  static_assert(members.size() == static_cast<std::size_t>(E::EnemyExploseBullet) + 1, "one row per class");
};
