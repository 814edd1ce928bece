#pragma once

// The enemy roster (data/enemies.json): one entry per kind, keyed by the kind's name, which is
// also the template key the spawner spawns it by. An entry holds everything the kind is built
// from: stats, body sizes, flags, facing, movement, attack, death effect, art and timings.
// enemies/EnemyTemplates turns the entries into templates; data/enemy_parts.json holds the
// bullets and zones they name. Adding a kind takes an entry here and its art, no code.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/PickupTemplateData.h"
#include "data/TableErrors.h"
#include "engine/base/Enum.h"
#include "engine/base/Vector.h"
#include "engine/tween/Ease.h"

namespace gorvo::engine {
class JsonReader;
}

namespace gorvo {

// How facing shows: separate back frames while moving up, the icon turned to face the
// direction (the art faces +x), or the sprite mirrored while moving left (the art faces right).
enum class EAnimType : std::uint8_t { FrontBack = 0, TopDown = 1, LeftRight = 2 };

enum class EEnemyAttacker : std::uint8_t {
  MeleAttacker,         // a blow in a circle of the attack range around the enemy
  RangeAttacker,        // one bullet per fire point
  ExploseAttacker,      // blows itself up in its attack range
  DeadExploseAttacker,  // dies on its attack; every death explodes in its attack range
  EnemyDeadExplose,     // as DeadExploseAttacker, with a wider blast on buildings
};

struct SkillStats {
  float skillDamage = 0.0f;       // base damage of the attack, before size and day
  float skillBulletSpeed = 0.0f;  // world units per second
  float skillRange = 1.0f;        // attack range, world units
};

struct EnemyStats {
  float Hp = 1.0f;         // before size and day scaling
  float MoveSpeed = 1.0f;  // world units per second; size does not change it
  float ExpDrop = 0.0f;    // upgrade-drop chance factor, in percent before the day's rate
  int CoinDrop = 0;        // coins scattered on death
  float weight = 1.0f;     // mass: divides push-back distance
  SkillStats Skills;
  float chaseRange = 0.0f;  // world units within which it turns on the player
};

// Hopping movement and the lunge that replaces the attack frames.
struct HopDef {
  float timeJumpMove = 0.5f;   // seconds per hop
  float forceJumpMove = 0.5f;  // hop height, world units
  float timeAttack = 0.2f;     // lunge out
  float timeReturn = 0.1f;     // back from the lunge
  float distanceAttack = 1.0f;
  engine::Ease curveMove = engine::Ease::Linear;
  engine::Ease curveJump = engine::Ease::OutQuad;
  engine::Ease curveAttack = engine::Ease::OutQuad;
  engine::Ease scaleCurve = engine::Ease::OutQuad;  // the squash: up over half a hop, back over the rest
};

struct FirePointDef {
  engine::Vec2 offset;  // from the enemy, before it turns to aim
  float angle = 0.0f;   // degrees from the aim
};

// The attacker and its values; each class reads only its own keys.
struct AttackerDef {
  EEnemyAttacker kind = EEnemyAttacker::MeleAttacker;
  std::string fxHit;  // MeleAttacker: effect template played at the enemy, scaled by the range
  std::string sfxHit;
  std::string bulletPrefabs;          // RangeAttacker: a bullet of data/enemy_parts.json
  std::vector<FirePointDef> firePos;  // RangeAttacker: at least one
  std::string fxShot;                 // RangeAttacker: at each fire point
  std::string fxExplose;              // ExploseAttacker
  std::string fxDie;                  // DeadExploseAttacker, EnemyDeadExplose: the blast
  float fxScale = 1.0f;               // the exploding classes' effect
  std::string exploseFx;              // EnemyDeadExplose: the wider blast
  float exploseRange = 0.0f;          // EnemyDeadExplose: buildings within half of it are hit
};

// A cycle's frames for each status; burn and cool are empty unless the kind has status frames,
// and then as long as the normal set.
struct FrameSets {
  std::vector<std::string> normal, burn, cool;
};
// Front frames, and back frames (FrontBack only, else empty).
struct CycleFrames {
  FrameSets front, back;
};

// The art of a kind, named after its set: <set>_walk_<i>, <set>_attack_<i>, FrontBack kinds'
// <set>_walk_back_<i> and <set>_attack_back_<i>, and <set>_flash; with statusFrames also the
// same names with _burn and _cool after the cycle (<set>_walk_burn_<i>). The reader fills in
// run, attack and flash.
struct EnemySpritesDef {
  std::string set;
  int runFrames = 4;
  int attackFrames = 3;  // 0 only for kinds that die by their attack
  bool statusFrames = false;
  engine::Vec2 size{1, 1};         // world units at body size 1
  engine::Vec2 pivot{0.5f, 0.5f};  // 0..1 of the size: the point on the enemy's position
  CycleFrames run, attack;
  std::string flash;
};

struct EnemyDef {
  bool boss = false;  // never pushed, no hit reaction, survives instant kills
  EnemyStats enemyStats;
  float bodySizeMin = 1.0f, bodySizeMax = 1.0f;  // each life draws its size in [min, max]
  bool ignoreFlashHit = false;
  bool ignorePushBack = false;
  bool flyingEnemy = false;  // goes for the Capital, over the barriers; ground damage misses it
  EAnimType animType = EAnimType::FrontBack;
  std::optional<HopDef> hop;  // absent: walks
  AttackerDef attacker;
  std::string fxDie;    // effect template where it dies, or empty
  std::string fxSpawn;  // the spawn mark: effect template where a life starts, or empty
  EnemySpritesDef sprites;
  float runAnimPlayTime = 0.8f;          // seconds per run cycle
  float attackAnimTime = 0.6f;           // seconds per attack cycle
  std::vector<float> attackPerformTime;  // seconds into the attack, each <= attackAnimTime
  float radius = 0.4f;                   // body collider, world units at size 1
  engine::Vec2 colliderOffset;
  std::optional<SpriteDef> shadow;
  engine::Vec2 hpBarOffset{-0.4f, 1.3f};  // the bar's left end
  float hpBarWidth = 0.8f;
};

struct DataEnemy {
  static constexpr std::string_view kFile = "data/enemies.json";  // under the assets folder

  std::map<std::string, EnemyDef> dicEnemy;  // by kind; the JSON's root

  const EnemyDef* Find(std::string_view kind) const;
};

void ReadJson(engine::JsonReader& r, DataEnemy& table);

// Every sprite name (the expanded frames), effect key, clip name and bullet key, each with its
// JSON pointer in data/enemies.json.
std::vector<NameUse> SpriteUses(const DataEnemy& table);
std::vector<NameUse> EffectUses(const DataEnemy& table);
std::vector<NameUse> SoundUses(const DataEnemy& table);
std::vector<NameUse> BulletUses(const DataEnemy& table);
// The kinds, each at its own entry.
std::vector<NameUse> TemplateKeys(const DataEnemy& table);

}  // namespace gorvo

template <>
struct gorvo::engine::EnumInfo<gorvo::EAnimType> {
  using E = gorvo::EAnimType;
  static constexpr std::array<EnumMember<E>, 3> members{{
      {E::FrontBack, "FrontBack"},
      {E::TopDown, "TopDown"},
      {E::LeftRight, "LeftRight"},
  }};
  static_assert(members.size() == static_cast<std::size_t>(E::LeftRight) + 1, "one row per style");
};

template <>
struct gorvo::engine::EnumInfo<gorvo::EEnemyAttacker> {
  using E = gorvo::EEnemyAttacker;
  static constexpr std::array<EnumMember<E>, 5> members{{
      {E::MeleAttacker, "MeleAttacker"},
      {E::RangeAttacker, "RangeAttacker"},
      {E::ExploseAttacker, "ExploseAttacker"},
      {E::DeadExploseAttacker, "DeadExploseAttacker"},
      {E::EnemyDeadExplose, "EnemyDeadExplose"},
  }};
  static_assert(members.size() == static_cast<std::size_t>(E::EnemyDeadExplose) + 1, "one row per attacker");
};
