#pragma once

// The tower kinds of data/towers.json (/dicTower): per kind, the numbers of each level and
// everything its template is built from (class, art, muzzles, bullet, effects, sounds and the
// class's own values). Which classes exist and which values each reads is the towers' business
// (defences/TowerClasses): this table reads them as plain names and numbers, every one optional
// that only some classes read.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/common/ETowerType.h"
#include "data/PickupTemplateData.h"
#include "data/TableErrors.h"
#include "engine/base/Vector.h"
#include "engine/tween/Ease.h"

namespace gorvo::engine {
class JsonReader;
}

namespace gorvo {

// One level of a tower kind: what a tower of that kind and level fires with. In the JSON a
// level names only what changes from the level below; the first names damageBase, attackSpeed
// and range.
struct TowerDataConfig {
  // Beyond it a level doubles nothing more: the damage stays a finite float.
  static constexpr int kMaxDoublings = 100;

  ETowerType towerType = ETowerType::None;  // the kind's key
  int level = 0;                            // the level's key, 1 ... n
  float damageBase = 0.0f;                  // before the level doubling
  float attackSpeed = 1.0f;                 // shots (ticks) per second
  float range = 100.0f;                     // hundredths of a world unit
  float effectHit = 0.0f;                   // bomb, rocket: the blast's diameter in hundredths; ice: slow percent
  float critChance = 0.0f;                  // percent
  float pushBack = 0.0f;                    // knock-back force of every hit
  int bulletNumb = 1;                       // not read by towers
  int piercing = 0;                         // enemies a bullet passes through after its first

  // damageBase x 2^currentLevel: a level-1 tower deals twice the base, level 2 four times.
  float GetDamage(int currentLevel) const;
};

// A muzzle: where a bullet, beam or arm starts, in the turning head's frame, and which way it
// points (degrees from the head's x axis).
struct TowerMuzzleDef {
  engine::Vec2 at;
  float angle = 0.0f;
};

// The head's attack clip, played on every shot; its last frame is the head at rest.
struct TowerAttackDef {
  std::vector<std::string> frames;
  float frameRate = 12.0f;
};

// A tower's pooled bullet.
struct TowerBulletDef {
  std::string bulletClass;      // "class"
  SpriteDef sprite;             // pointing +x
  std::optional<float> radius;  // the trigger, world units (the classes that hit on the way)
  float speed = 10.0f;          // world units per second
  bool rotate = false;          // spins in flight
  float rotateSpeed = 720.0f;   // degrees per second
  bool piercingAll = false;
  std::string visualFx;  // effect template carried in flight, or empty
  // The growing bullets': scale at launch, at the end of the flight, and the curve between.
  std::optional<float> startScale, endScale;
  std::optional<engine::Ease> scaleCurve;
};

// A laser tower's beam: its sprite (drawn along +x, `width` thick) and the glow at its end.
struct TowerLazerDef {
  std::string sprite;
  float width = 0.25f;
  std::string hitSprite;  // or empty
  float hitSize = 0.5f;
};

struct TowerKindDef {
  std::string towerClass;               // "class"
  std::string icon;                     // the kind's picture in tower lists and slots
  SpriteDef base;                       // the pedestal on the slot
  SpriteDef head;                       // on the turning part
  engine::Vec2 headAt;                  // the turning part's place (its pivot) on the base
  std::vector<TowerMuzzleDef> muzzles;  // at least one
  std::optional<TowerAttackDef> attack;
  std::optional<TowerBulletDef> bullet;
  std::string shotFx;  // at every muzzle on a shot, or empty
  float shotFxScale = 1.0f;
  std::string shotSfx;
  std::string hitFx;  // on every enemy hit (bomb, rocket: the blast), or empty
  float fxScale = 1.0f;
  std::string hitSfx;
  // The class's own values.
  std::optional<float> animDelay;     // seconds between the attack clip and the launch
  std::optional<float> randomRadius;  // world units of scatter around the aim point
  std::optional<float> rotateSpeed;   // degrees per second the head turns
  std::string lightning;              // the lightning line effect template, or empty
  std::optional<TowerLazerDef> lazer;

  std::map<int, TowerDataConfig> levels;  // keyed 1 ... n without gaps, every field resolved
};

void ReadJson(engine::JsonReader& r, TowerKindDef& kind);

// Every sprite name (icon, base, head, attack frames, bullet, beam), effect key and clip name of
// the kinds, each with its JSON pointer under `at` ("/dicTower").
std::vector<NameUse> SpriteUses(const std::map<ETowerType, TowerKindDef>& kinds, std::string_view at);
std::vector<NameUse> EffectUses(const std::map<ETowerType, TowerKindDef>& kinds, std::string_view at);
std::vector<NameUse> SoundUses(const std::map<ETowerType, TowerKindDef>& kinds, std::string_view at);

}  // namespace gorvo
