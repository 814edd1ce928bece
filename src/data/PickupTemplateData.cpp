/*
 * Reads the pickup and effect templates from JSON into typed values, then checks them against the
 * sprite catalogue. Each entry's class picks the struct that is read, and bad values are reported
 * to the shared JsonReader as they are met. References between entries wait until the whole map is
 * read, since an entry may name one that comes later. SpriteUses and LayerUses list the names a
 * table relies on, with their JSON pointers, so they can be checked elsewhere. The catalogue check
 * needs a loaded table and gathers its mismatches into one message.
 */
#include "data/PickupTemplateData.h"

#include <array>
#include <string_view>

#include "data/DataSprite.h"
#include "data/TableReading.h"
#include "engine/base/Escape.h"
#include "engine/data/JsonReader.h"
#include "engine/data/TableLoader.h"
#include "engine/render/SortingLayers.h"

namespace gorvo {
namespace {

using engine::JsonReader;

// Upper bound of a ParticleDef's capacity; burst is held to the capacity, so it has no cap of its
// own.
constexpr int kMaxParticles = 512;
constexpr int kMaxTrailPoints = 512;

// The name is looked up only when the field itself read cleanly, so a value of the wrong type is
// not also reported as an unknown layer.
void ReadSortingLayer(JsonReader& r, std::string& layer) {
  if (r.Field("sortingLayer", layer) && !engine::SortingLayers::Project().Find(layer))
    r.ExpectedAt("sortingLayer", "a sorting layer of the project");
}

void ReadFrames(JsonReader& r, std::vector<std::string>& frames, std::string_view timeKey, float& seconds) {
  r.Field("spriteSet", frames);
  // SpriteUseCollector skips empty names, so an empty frame has to be refused here or the later
  // name check would never see it.
  for (const std::string& frame : frames)
    if (frame.empty()) r.ExpectedAt("spriteSet", "sprite names, none empty");
  r.Field(timeKey, seconds, range::SecondsOrNone());
  // SecondsOrNone lets 0 through, so the link between the two fields is checked here: 4 frames
  // with a time of 0 are refused, no frames with a time of 0 are fine.
  if (!frames.empty() && seconds <= 0.0f) r.ExpectedAt(timeKey, "seconds > 0 for the spriteSet");
}

}  // namespace

void ReadJson(JsonReader& r, SpriteDef& s) {
  r.Field("sprite", s.sprite);
  ReadVec2(r, "size", s.size, range::Length());
  ReadVec2(r, "offset", s.offset, range::Position());
  ReadColor(r, "color", s.color);
  ReadSortingLayer(r, s.sortingLayer);
  r.Field("sortingOrder", s.sortingOrder, range::SortingOrder());
}

void ReadJson(JsonReader& r, ParticleDef& p) {
  r.Required("capacity", p.capacity, engine::Between(1, kMaxParticles));
  // Compared with the capacity read just above, so the order of these two reads matters: with
  // capacity 32, a burst of 32 passes and 33 is refused.
  if (r.Field("burst", p.burst, engine::AtLeast(0)) && p.burst > p.capacity)
    r.ExpectedAt("burst", "at most capacity particles");
  r.Field("rate", p.rate, range::Rate());
  r.Field("duration", p.duration, range::Seconds());
  // ReadRange requires its key, so lifetime, speed and size must be authored wherever particles
  // are, although ParticleDef gives them defaults.
  ReadRange(r, "lifetime", p.lifetimeMin, p.lifetimeMax, range::Seconds());
  ReadRange(r, "speed", p.speedMin, p.speedMax, range::Speed());
  ReadRange(r, "size", p.sizeMin, p.sizeMax, range::Length());
  r.Field("endSizeFactor", p.endSizeFactor, range::FactorOrNone());
  r.Field("direction", p.direction, range::Angle());
  r.Field("spread", p.spread, engine::Between(0, 360));
  r.Field("radius", p.radius, range::Distance());
  ReadColor(r, "startColor", p.startColor);
  ReadColor(r, "endColor", p.endColor);
  ReadVec2(r, "gravity", p.gravity, range::Acceleration());
  r.Field("sprite", p.sprite);
  ReadSortingLayer(r, p.sortingLayer);
  r.Field("sortingOrder", p.sortingOrder, range::SortingOrder());
}

void ReadJson(JsonReader& r, PickupDef& p) {
  r.Required("icon", p.icon);
  ReadFrames(r, p.spriteSet, "animPlayTime", p.animPlayTime);
  ReadOptional(r, "shadow", p.shadow);
  r.Field("radius", p.radius, range::Length());
  // LayerUses passes on the layer of every pickup without skipping empty ones, so an empty name is
  // refused here.
  if (r.Field("layer", p.layer) && p.layer.empty()) r.ExpectedAt("layer", "a physics layer name");
  r.Field("fxChestExplose", p.fxChestExplose);
}

void ReadJson(JsonReader& r, PointerDef& p) {
  r.Required("offsetPlayer", p.offsetPlayer, engine::Between(1, range::kMaxWorldUnits));
  r.Required("badge", p.badge);
  r.Required("picture", p.picture);
  r.Required("arrow", p.arrow);
}

void ReadJson(JsonReader& r, TextDef& t) {
  r.Field("startFontSize", t.startFontSize, engine::Between(0, range::kMaxFontSize));
  // A font size of the catalogue (up to 200) stays within the map.
  r.Field("worldUnitsPerFontSize", t.worldUnitsPerFontSize, engine::AboveUpTo(0, 0.1));
  r.Field("outline", t.outline, range::Distance());
  ReadSortingLayer(r, t.sortingLayer);
  r.Field("sortingOrder", t.sortingOrder, range::SortingOrder());
}

void ReadJson(JsonReader& r, EffectDef& e) {
  ReadOptional(r, "sprite", e.sprite);
  ReadFrames(r, e.spriteSet, "playTime", e.playTime);
  // The rule joins two fields, so it is reported at the effect itself. Pickups need no such rule
  // because their icon is required.
  if (!e.spriteSet.empty() && !e.sprite) r.Expected("a sprite to show the spriteSet on");
  r.Field("loopAnim", e.loopAnim);
  // Tests the value as well as the read: autoDespawn set to false asks for no timeDespawn, while
  // true makes one above 0 mandatory.
  if (r.Field("autoDespawn", e.autoDespawn) && e.autoDespawn)
    r.Required("timeDespawn", e.timeDespawn, range::Seconds());
  r.Field("fadeDie", e.fadeDie);
  r.Field("timeStay", e.timeStay, range::SecondsOrNone());
  r.Field("timefade", e.timefade, range::SecondsOrNone());
  ReadOptional(r, "particles", e.particles);
}

void ReadJson(JsonReader& r, TrailDef& t) {
  r.Field("trailTime", t.trailTime, range::SecondsOrNone());
  // Two points are the fewest that span a segment.
  r.Field("capacity", t.capacity, engine::Between(2, kMaxTrailPoints));
  r.Field("time", t.time, range::Seconds());
  r.Field("width", t.width, range::Distance());
  r.Field("endWidth", t.endWidth, range::Distance());
  ReadColor(r, "startColor", t.startColor);
  ReadColor(r, "endColor", t.endColor);
  ReadSortingLayer(r, t.sortingLayer);
  ReadOptional(r, "head", t.head);
}

void ReadJson(JsonReader& r, TemplateDef& def) {
  if (!r.Required("class", def.kind)) return;
  // The class decides which values the entry may carry; they sit beside "class".
  auto read = [&r, &def](auto values) {
    // The type of `values` picks the ReadJson overload and becomes the active alternative of
    // def.values. It is stored even when a field was refused, so the alternative still matches
    // def.kind.
    ReadJson(r, values);
    def.values = std::move(values);
  };
  switch (def.kind) {
    case ETemplateClass::IngameObject:
    case ETemplateClass::ChestInGame:
      return read(PickupDef{});
    case ETemplateClass::BossChestDirection:
      return read(PointerDef{});
    case ETemplateClass::TextDamage:
      return read(TextDef{});
    case ETemplateClass::AnimationEffect:
    case ETemplateClass::LightningTrail:
      return read(EffectDef{});
    case ETemplateClass::PhotonTrail:
      return read(TrailDef{});
  }
}

void ReadJson(JsonReader& r, PickupTemplateTable& table) {
  if (!r.Required("templates", table.templates)) return;
  for (const auto& [key, def] : table.templates) {
    const auto* pickup = std::get_if<PickupDef>(&def.values);
    if (!pickup) continue;
    if (pickup->fxChestExplose.empty()) continue;
    const auto effect = table.templates.find(pickup->fxChestExplose);
    // Tests the stored alternative, not the class: a chest may name an AnimationEffect or a
    // LightningTrail, as both hold an EffectDef, but a PhotonTrail holds a TrailDef and is refused
    // like a missing key.
    if (effect == table.templates.end() || !std::holds_alternative<EffectDef>(effect->second.values))
      r.ExpectedAt("templates", fmt::format("the effect '{}' that {}'s fxChestExplose names",
                                            engine::Escaped(pickup->fxChestExplose), engine::Escaped(key)));
  }
}

namespace {

// The sprite names under one template, each with its pointer below `at`.
class SpriteUseCollector {
 public:
  // Appends to the caller's list through a reference, so a collector must not outlive it;
  // SpriteUses makes one per template.
  SpriteUseCollector(std::vector<NameUse>& uses, std::string at) : uses_(uses), at_(std::move(at)) {}

  void operator()(const PickupDef& p) {
    Sprite("icon", p.icon);
    Frames(p.spriteSet);
    if (p.shadow) Sprite("shadow", *p.shadow);
  }
  void operator()(const PointerDef& p) {
    Sprite("badge", p.badge);
    Sprite("picture", p.picture);
    Sprite("arrow", p.arrow);
  }
  // Text has no sprite, but std::visit needs a call for every alternative of the variant.
  void operator()(const TextDef&) {}
  void operator()(const EffectDef& e) {
    if (e.sprite) Sprite("sprite", *e.sprite);
    Frames(e.spriteSet);
    // The particle sprite lies one object deeper, so for a template "boom" the pointer is
    // /templates/boom/particles/sprite.
    if (e.particles) Name(JsonPointer(at_, {"particles", "sprite"}), e.particles->sprite);
  }
  void operator()(const TrailDef& t) {
    if (t.head) Sprite("head", *t.head);
  }

 private:
  void Name(std::string pointer, const std::string& name) {
    if (!name.empty()) uses_.push_back({std::move(pointer), name});  // empty: filled in by the game
  }
  void Sprite(std::string_view key, const SpriteDef& s) { Name(JsonPointer(at_, {key, "sprite"}), s.sprite); }
  void Frames(const std::vector<std::string>& frames) {
    // Frames count from 0: the third frame of "coin" is /templates/coin/spriteSet/2. The to_string
    // temporary lives until the whole call ends, so the view of it stays valid.
    for (size_t i = 0; i < frames.size(); ++i) Name(JsonPointer(at_, {"spriteSet", std::to_string(i)}), frames[i]);
  }

  std::vector<NameUse>& uses_;
  std::string at_;
};

}  // namespace

std::vector<NameUse> SpriteUses(const PickupTemplateTable& table) {
  std::vector<NameUse> uses;
  for (const auto& [key, def] : table.templates)
    std::visit(SpriteUseCollector(uses, JsonPointer("/templates", {key})), def.values);
  return uses;
}

std::vector<NameUse> LayerUses(const PickupTemplateTable& table) {
  std::vector<NameUse> uses;
  for (const auto& [key, def] : table.templates)
    if (const auto* pickup = std::get_if<PickupDef>(&def.values))
      uses.push_back({JsonPointer("/templates", {key, "layer"}), pickup->layer});
  return uses;
}

engine::Result<PickupTemplateTable> LoadPickupTemplateTable(const std::filesystem::path& assetsDir) {
  return engine::LoadJsonTable<PickupTemplateTable>(assetsDir, PickupTemplateTable::kFile);
}

engine::Result<void> CheckCatalogueTemplates(const PickupTemplateTable& table, const DataSprite& catalogue) {
  using C = ETemplateClass;
  struct Use {
    std::string_view field;
    // A pointer to member lets the constexpr table name a catalogue field before there is a
    // catalogue; `catalogue.*use.key` reads it.
    const std::string DataSprite::*key;
    C kind;  // AnimationEffect: any effect class
  };
  // Keep the count equal to the rows: too many rows do not compile, but too few leave entries with
  // a null `key` that the loop would dereference.
  static constexpr std::array<Use, 13> kUses{{
      {"textDamagePrefabs", &DataSprite::textDamagePrefabs, C::TextDamage},
      {"coinItemPrfabs", &DataSprite::coinItemPrfabs, C::IngameObject},
      {"ingameItemPrefabs", &DataSprite::ingameItemPrefabs, C::IngameObject},
      {"chestPrefabs", &DataSprite::chestPrefabs, C::IngameObject},
      {"bossChestDirection", &DataSprite::bossChestDirection, C::BossChestDirection},
      {"fxHitSpark", &DataSprite::fxHitSpark, C::AnimationEffect},
      {"fxHitBlood", &DataSprite::fxHitBlood, C::AnimationEffect},
      {"enemyHit", &DataSprite::enemyHit, C::AnimationEffect},
      {"fxReviceSkill", &DataSprite::fxReviceSkill, C::AnimationEffect},
      {"fxUpgrade", &DataSprite::fxUpgrade, C::AnimationEffect},
      {"fxUiUpgare", &DataSprite::fxUiUpgare, C::AnimationEffect},
      {"fxReceiveGun", &DataSprite::fxReceiveGun, C::AnimationEffect},
      {"fxItem", &DataSprite::fxItem, C::AnimationEffect},
  }};
  std::string errors;
  for (const Use& use : kUses) {
    const std::string& key = catalogue.*use.key;
    const auto found = table.templates.find(key);
    if (found != table.templates.end()) {
      const C kind = found->second.kind;
      // Classes must match exactly, except that a use asking for AnimationEffect also takes a
      // LightningTrail.
      if (kind == use.kind || (use.kind == C::AnimationEffect && kind == C::LightningTrail)) continue;
    }
    // Reached both when the key is absent and when its class does not fit, so the two share one
    // message.
    errors += fmt::format("{}{}: /templates: expected '{}' of class {} (data/sprites.json: /{} names it)",
                          errors.empty() ? "" : "\n", PickupTemplateTable::kFile, engine::Escaped(key),
                          engine::EnumName(use.kind), use.field);
  }
  if (errors.empty()) return {};
  return engine::Failure{errors};
}

engine::Result<PickupTemplateTable> LoadCheckedPickupTemplateTable(const std::filesystem::path& assetsDir,
                                                                   const DataSprite& catalogue) {
  engine::Result<PickupTemplateTable> table = LoadPickupTemplateTable(assetsDir);
  if (!table) return table;
  // The error text is wrapped again because a Result<void> is not a Result of the table.
  if (engine::Result<void> fits = CheckCatalogueTemplates(table.value(), catalogue); !fits)
    return engine::Failure{fits.error()};
  return table;
}

}  // namespace gorvo
