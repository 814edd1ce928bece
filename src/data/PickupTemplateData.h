#pragma once

// The authored templates of pickups and effects (data/pickups.json): one entry per template
// key, naming its class and its values. pickups/PickupTemplates turns the entries into builders; the
// sprite catalogue (data/sprites.json) names the keys the game spawns by.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/TableErrors.h"
#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/base/Vector.h"
#include "engine/data/Result.h"

namespace gorvo::engine {
class JsonReader;
}

namespace gorvo {

struct DataSprite;

enum class ETemplateClass : std::uint8_t {
  IngameObject,
  ChestInGame,
  BossChestDirection,
  TextDamage,
  AnimationEffect,
  LightningTrail,
  PhotonTrail,
};

// A sprite on its own child object.
struct SpriteDef {
  std::string sprite;       // empty: set later (a pickup kind's icon, an effect's first frame)
  engine::Vec2 size{1, 1};  // world units
  engine::Vec2 offset;      // local position
  engine::Color color = engine::Color::White();
  std::string sortingLayer = "Object";  // a project sorting layer
  int sortingOrder = 0;
};

// Particles born at the effect's position when it spawns.
struct ParticleDef {
  int capacity = 32;                             // in [1, 512]
  int burst = 0;                                 // particles at once, in [0, capacity]
  float rate = 0.0f;                             // per second over `duration`
  float duration = 0.2f;                         // seconds, > 0
  float lifetimeMin = 0.3f, lifetimeMax = 0.5f;  // seconds, 0 < min <= max
  float speedMin = 1.0f, speedMax = 2.0f;        // world units per second
  float sizeMin = 0.1f, sizeMax = 0.2f;          // world units
  float endSizeFactor = 1.0f;
  float direction = 90.0f;  // degrees counter-clockwise from +x
  float spread = 360.0f;    // degrees
  float radius = 0.0f;      // birth disc, world units
  engine::Color startColor = engine::Color::White();
  engine::Color endColor = engine::Color::White().WithAlpha(0.0f);
  engine::Vec2 gravity;
  std::string sprite;  // empty: round dots
  std::string sortingLayer = "Fx";
  int sortingOrder = 0;
};

// IngameObject, ChestInGame.
struct PickupDef {
  SpriteDef icon;
  std::vector<std::string> spriteSet;  // non-empty: the icon cycles through these
  float animPlayTime = 0.0f;           // seconds per cycle, > 0 with a spriteSet
  std::optional<SpriteDef> shadow;
  float radius = 0.5f;            // the trigger's radius, world units
  std::string layer = "Default";  // physics layer
  std::string fxChestExplose;     // ChestInGame only: an effect key of this table
};

struct PointerDef {
  float offsetPlayer = 4.0f;  // world units, >= 1
  SpriteDef badge;
  SpriteDef picture;  // shows the pickup's picture
  SpriteDef arrow;    // its offset swings round the badge as the arrow turns
};

struct TextDef {
  float startFontSize = 10.0f;          // catalogue font-size units
  float worldUnitsPerFontSize = 0.03f;  // > 0
  float outline = 0.05f;                // world units
  std::string sortingLayer = "FxFlying";
  int sortingOrder = 0;
};

// AnimationEffect, LightningTrail.
struct EffectDef {
  std::optional<SpriteDef> sprite;
  std::vector<std::string> spriteSet;  // non-empty: a frame animation
  float playTime = 0.0f;               // seconds per pass, > 0 with a spriteSet
  bool loopAnim = false;
  bool autoDespawn = false;
  float timeDespawn = 0.0f;  // > 0 when autoDespawn
  bool fadeDie = false;
  float timeStay = 1.0f;
  float timefade = 1.0f;
  std::optional<ParticleDef> particles;
};

struct TrailDef {
  float trailTime = 5.0f;  // seconds from arrival to despawn
  int capacity = 64;       // trail points, in [2, 512]
  float time = 0.3f;       // seconds a trail point lives
  float width = 0.15f;
  float endWidth = 0.0f;
  engine::Color startColor = engine::Color::White();
  engine::Color endColor = engine::Color::White().WithAlpha(0.0f);
  std::string sortingLayer = "Bullet";
  std::optional<SpriteDef> head;
};

struct TemplateDef {
  ETemplateClass kind = ETemplateClass::AnimationEffect;
  std::variant<PickupDef, PointerDef, TextDef, EffectDef, TrailDef> values;
};

struct PickupTemplateTable {
  static constexpr std::string_view kFile = "data/pickups.json";  // under the assets folder

  std::map<std::string, TemplateDef> templates;  // by template key
};

// Also read by the other tables that draw sprites (the enemy parts).
void ReadJson(engine::JsonReader& r, SpriteDef& s);
void ReadJson(engine::JsonReader& r, TemplateDef& def);
void ReadJson(engine::JsonReader& r, PickupTemplateTable& table);

// The sprite names of every template (those left empty are filled in by the game) and the
// physics layers of the pickups, each with its JSON pointer in data/pickups.json.
std::vector<NameUse> SpriteUses(const PickupTemplateTable& table);
std::vector<NameUse> LayerUses(const PickupTemplateTable& table);

// assetsDir/data/pickups.json, checked on its own; messages name the file and the JSON path.
engine::Result<PickupTemplateTable> LoadPickupTemplateTable(const std::filesystem::path& assetsDir);

// Every template key the catalogue names is in the table with a class that fits its use: the
// text, the pickups, the pointer, the effects. The message names both files.
engine::Result<void> CheckCatalogueTemplates(const PickupTemplateTable& table, const DataSprite& catalogue);

// Both of the above: the table, only when it loads and fits the catalogue.
engine::Result<PickupTemplateTable> LoadCheckedPickupTemplateTable(const std::filesystem::path& assetsDir,
                                                                   const DataSprite& catalogue);

}  // namespace gorvo

template <>
struct gorvo::engine::EnumInfo<gorvo::ETemplateClass> {
  using E = gorvo::ETemplateClass;
  static constexpr std::array<EnumMember<E>, 7> members{{
      {E::IngameObject, "IngameObject"},
      {E::ChestInGame, "ChestInGame"},
      {E::BossChestDirection, "BossChestDirection"},
      {E::TextDamage, "TextDamage"},
      {E::AnimationEffect, "AnimationEffect"},
      {E::LightningTrail, "LightningTrail"},
      {E::PhotonTrail, "PhotonTrail"},
  }};
  static_assert(members.size() == static_cast<std::size_t>(E::PhotonTrail) + 1, "one row per ETemplateClass member");
};
