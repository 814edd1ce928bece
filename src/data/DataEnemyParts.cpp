/*
 * Reads the enemy parts table from JSON and lists the names it holds. The ReadJson overloads nest:
 * the table's reader asks for bullets, zones and the bar, and each entry is filled by the overload
 * for its own type. Once a table is read, the collectors walk it and pair each name with the JSON
 * pointer of its field, so a later check can say where an unknown name stands.
 */
#include "data/DataEnemyParts.h"

#include <fmt/format.h>

#include "data/TableReading.h"
#include "engine/data/JsonReader.h"

namespace gorvo {
namespace {

using engine::JsonReader;

// A sprite's name sits one level below the field that uses it, so the pointer gets an extra
// "sprite" step, as in /hpBar/back/sprite.
void AddSprite(NameUseList& uses, const std::string& at, std::string_view key, const SpriteDef& s) {
  uses.Add(JsonPointer(at, {key, "sprite"}), s.sprite);
}

std::string Entry(std::string_view list, const std::string& key) { return JsonPointer("", {list, key}); }

}  // namespace

void ReadJson(JsonReader& r, EnemyBulletDef& b) {
  using C = EEnemyBulletClass;
  // The class decides which of the later fields are read, so a bullet without a readable class
  // stops here instead of being judged as the default EnemyBullet.
  if (!r.Required("class", b.kind)) return;
  r.Required("icon", b.icon);
  r.Field("radius", b.radius, range::Length());
  ReadNonEmpty(r, "hitFx", b.hitFx, "an effect template key, not empty");
  r.Field("fxScale", b.fxScale, range::Factor());
  ReadNonEmpty(r, "hitSfx", b.hitSfx, "a clip name, not empty");
  r.Field("piecring", b.piecring);
  // A turning bullet must give its speed; one that does not turn keeps rotateSpeed at 0.
  if (r.Field("isRotate", b.isRotate) && b.isRotate) r.Required("rotateSpeed", b.rotateSpeed, range::Angle());
  if (b.kind != C::EnemyBullet) r.Field("exploseRadius", b.exploseRadius, range::Length());
  if (b.kind == C::CurveThrowBullet) {
    ReadOptional(r, "shadow", b.shadow);
    r.Field("highToss", b.highToss, range::Length());
    r.Field("scaleCurve", b.scaleCurve);
  } else {
    r.Field("stay", b.stay);
  }
}

void ReadJson(JsonReader& r, EnemyZoneDef& z) {
  const bool circle = r.Has("circle");
  // Equal flags mean that neither shape or both were given, and both cases are refused. With one
  // shape the other keeps its default, which is how a loaded zone shows its kind.
  if (circle == r.Has("box")) {
    r.Expected("one shape: \"circle\" (a radius) or \"box\" ([width, height])");
  } else if (circle) {
    r.Required("circle", z.circleRadius, range::Length());
  } else {
    ReadVec2(r, "box", z.boxSize, range::Length());
  }
  r.Required("ring", z.ring);
  r.Required("fill", z.fill);
  ReadNonEmpty(r, "fx", z.fx, "an effect template key, not empty");
  r.Field("fxScale", z.fxScale, range::Factor());
}

void ReadJson(JsonReader& r, HpBarDef& bar) {
  r.Required("back", bar.back);
  r.Required("trail", bar.trail);
  r.Required("fill", bar.fill);
}

void ReadJson(JsonReader& r, DataEnemyParts& table) {
  r.Required("bullets", table.bullets);
  // Zones come after bullets because the loop looks each zone key up in table.bullets.
  // TemplateKeys puts both sets in one list, so a key may name only one template.
  if (r.Field("zones", table.zones))
    for (const auto& [key, zone] : table.zones)
      if (table.bullets.contains(key))
        r.ExpectedAt("zones", fmt::format("zone keys apart from the bullet keys ({} is both)", Quoted(key)));
  r.Required("hpBar", table.hpBar);
  ReadColor(r, "burnTint", table.burnTint);
  ReadColor(r, "coolTint", table.coolTint);
  r.Field("flashTime", table.flashTime, range::SecondsOrNone());
}

std::vector<NameUse> SpriteUses(const DataEnemyParts& table) {
  NameUseList uses;
  for (const auto& [key, b] : table.bullets) {
    const std::string at = Entry("bullets", key);
    AddSprite(uses, at, "icon", b.icon);
    // The shadow is optional, so a bullet without one adds no entry.
    if (b.shadow) AddSprite(uses, at, "shadow", *b.shadow);
  }
  for (const auto& [key, z] : table.zones) {
    const std::string at = Entry("zones", key);
    AddSprite(uses, at, "ring", z.ring);
    AddSprite(uses, at, "fill", z.fill);
  }
  AddSprite(uses, "/hpBar", "back", table.hpBar.back);
  AddSprite(uses, "/hpBar", "trail", table.hpBar.trail);
  AddSprite(uses, "/hpBar", "fill", table.hpBar.fill);
  return uses.Take();
}

std::vector<NameUse> EffectUses(const DataEnemyParts& table) {
  NameUseList uses;
  for (const auto& [key, b] : table.bullets) uses.Add(JsonPointer(Entry("bullets", key), {"hitFx"}), b.hitFx);
  for (const auto& [key, z] : table.zones) uses.Add(JsonPointer(Entry("zones", key), {"fx"}), z.fx);
  return uses.Take();
}

std::vector<NameUse> SoundUses(const DataEnemyParts& table) {
  NameUseList uses;
  for (const auto& [key, b] : table.bullets) uses.Add(JsonPointer(Entry("bullets", key), {"hitSfx"}), b.hitSfx);
  return uses.Take();
}

std::vector<NameUse> TemplateKeys(const DataEnemyParts& table) {
  NameUseList uses;
  for (const auto& [key, b] : table.bullets) uses.Add(Entry("bullets", key), key);
  for (const auto& [key, z] : table.zones) uses.Add(Entry("zones", key), key);
  return uses.Take();
}

}  // namespace gorvo
