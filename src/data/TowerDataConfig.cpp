/*
 * Turns the JSON of tower kinds into ready records and lists the asset names they mention. Each
 * nested type has its own ReadJson, which fills the fields and hands the reader the range or shape
 * each one must have. Levels take a detour: they are read as sparse rows first, then folded upward
 * into complete entries, so whoever looks up a level finds all its numbers in one place.
 * SpriteUses, EffectUses and SoundUses work on the filled records and pair names with JSON
 * pointers, so that a name can be traced back to its place in the data.
 */
#include "data/TowerDataConfig.h"

#include <algorithm>
#include <cmath>

#include "data/TableReading.h"

namespace gorvo {
namespace {

using engine::JsonReader;

constexpr int kMaxBullets = 64;
constexpr int kMaxPiercing = 1000;
constexpr double kMaxEffect = 100'000;    // blast diameters in hundredths, slow percent
constexpr double kMaxTurnSpeed = 36'000;  // degrees per second
constexpr double kMaxFrameRate = 120;

// The numbers one level names; what it leaves out comes from the level below.
struct LevelRow {
  // The optionals below tell "not named" from a named 0: a level that names critChance 0 resets
  // it, while one that leaves it out inherits it.
  int level = 0;  // optional in the JSON, taken from the key
  std::optional<float> damageBase, attackSpeed, range, effectHit, critChance, pushBack;
  std::optional<int> bulletNumb, piercing;
};

template <typename T>
void ReadIfPresent(JsonReader& r, std::string_view key, std::optional<T>& out, const engine::Rule& rule) {
  // An absent key leaves the optional empty. A present one goes through a temporary and is stored
  // only if Field returns true, so a refused value counts as not named.
  if (!r.Has(key)) return;
  T value{};
  if (r.Field(key, value, rule)) out = value;
}

// Found by the reader through argument-dependent lookup.
void ReadJson(JsonReader& r, LevelRow& row) {
  r.Field("level", row.level, engine::AtLeast(1));
  ReadIfPresent(r, "damageBase", row.damageBase, range::HitPoints());
  ReadIfPresent(r, "attackSpeed", row.attackSpeed, engine::AboveUpTo(0, 100));
  // The range is given in hundredths of a world unit, hence the limit in world units times 100.
  ReadIfPresent(r, "range", row.range, engine::AboveUpTo(0, range::kMaxWorldUnits * 100));
  ReadIfPresent(r, "effectHit", row.effectHit, engine::Between(0, kMaxEffect));
  ReadIfPresent(r, "critChance", row.critChance, engine::Between(0, 100));
  ReadIfPresent(r, "pushBack", row.pushBack, engine::Between(0, range::kMaxFactor));
  ReadIfPresent(r, "bulletNumb", row.bulletNumb, engine::Between(1, kMaxBullets));
  ReadIfPresent(r, "piercing", row.piercing, engine::Between(0, kMaxPiercing));
}

template <typename T>
void Keep(const std::optional<T>& named, T& value) {
  if (named) value = *named;
}

// Each level on top of the one below; the first must name the numbers that have no default.
void ResolveLevels(JsonReader& r, const std::map<int, LevelRow>& rows, std::map<int, TowerDataConfig>& out) {
  // The map is ordered by number, so its first entry is the lowest level. An empty table raises no
  // message here and leaves the output empty.
  const LevelRow* first = rows.empty() ? nullptr : &rows.begin()->second;
  if (first && (!first->damageBase || !first->attackSpeed || !first->range)) {
    r.ExpectedAt("1", "damageBase, attackSpeed and range (the first level names them; the next ones keep them)");
    return;
  }
  // Lives outside the loop so that it carries values from one level to the next. If level 1 names
  // damageBase 10 and attackSpeed 2, and level 2 only damageBase 15, level 2 ends up with 15 and
  // 2. What no level has named so far keeps the default of TowerDataConfig, such as 1 for
  // bulletNumb.
  TowerDataConfig level;
  for (const auto& [number, row] : rows) {
    // The number comes from the map key, not from the row's own optional level.
    level.level = number;
    Keep(row.damageBase, level.damageBase);
    Keep(row.attackSpeed, level.attackSpeed);
    Keep(row.range, level.range);
    Keep(row.effectHit, level.effectHit);
    Keep(row.critChance, level.critChance);
    Keep(row.pushBack, level.pushBack);
    Keep(row.bulletNumb, level.bulletNumb);
    Keep(row.piercing, level.piercing);
    // Stores a copy, so the changes made for later levels do not reach back into this one.
    out[number] = level;
  }
}

void ReadName(JsonReader& r, std::string_view key, std::string& out, std::string_view what) {
  ReadNonEmpty(r, key, out, what);
}

void ReadSprite(JsonReader& r, std::string_view key, SpriteDef& out) {
  // The emptiness test runs only when Required returned true, so a sprite that could not be read
  // does not also get this message. The same pattern guards the other required names and lists.
  if (r.Required(key, out) && out.sprite.empty()) r.ExpectedAt(key, "a sprite name (\"sprite\"), not empty");
}

}  // namespace

float TowerDataConfig::GetDamage(int currentLevel) const {
  // Scales by a power of two: base 10 at level 3 gives 10 x 8 = 80. A negative level counts as 0
  // and returns the base unchanged; one above kMaxDoublings gives the same damage as
  // kMaxDoublings.
  return std::ldexp(damageBase, std::clamp(currentLevel, 0, kMaxDoublings));
}

void ReadJson(JsonReader& r, TowerMuzzleDef& m) {
  std::array<float, 2> at{};
  // Read into a plain array first, so the muzzle keeps its old position when the read fails.
  if (r.Required("at", at, range::Position())) m.at = {at[0], at[1]};
  r.Field("angle", m.angle, range::Angle());
}

void ReadJson(JsonReader& r, TowerAttackDef& a) {
  if (r.Required("frames", a.frames) && (a.frames.empty() || std::ranges::any_of(a.frames, &std::string::empty)))
    r.ExpectedAt("frames", "at least one sprite name, none empty");
  r.Field("frameRate", a.frameRate, engine::AboveUpTo(0, kMaxFrameRate));
}

void ReadJson(JsonReader& r, TowerBulletDef& b) {
  if (r.Required("class", b.bulletClass) && b.bulletClass.empty()) r.ExpectedAt("class", "a bullet class, not empty");
  ReadSprite(r, "sprite", b.sprite);
  ReadIfPresent(r, "radius", b.radius, range::Length());
  r.Required("speed", b.speed, engine::AboveUpTo(0, range::kMaxSpeed));
  r.Field("rotate", b.rotate);
  // The bullet's spin starts at 0, whereas the tower's own rotateSpeed also takes negative values.
  r.Field("rotateSpeed", b.rotateSpeed, engine::Between(0, kMaxTurnSpeed));
  r.Field("piercingAll", b.piercingAll);
  ReadName(r, "visualFx", b.visualFx, "an effect template key, not empty");
  ReadIfPresent(r, "startScale", b.startScale, engine::AboveUpTo(0, 100));
  ReadIfPresent(r, "endScale", b.endScale, engine::AboveUpTo(0, 100));
  ReadIfPresent(r, "scaleCurve", b.scaleCurve, {});
}

void ReadJson(JsonReader& r, TowerLazerDef& l) {
  if (r.Required("sprite", l.sprite) && l.sprite.empty()) r.ExpectedAt("sprite", "a sprite name, not empty");
  r.Field("width", l.width, engine::AboveUpTo(0, 10));
  ReadName(r, "hitSprite", l.hitSprite, "a sprite name, not empty");
  r.Field("hitSize", l.hitSize, engine::AboveUpTo(0, 10));
}

void ReadJson(JsonReader& r, TowerKindDef& k) {
  if (r.Required("class", k.towerClass) && k.towerClass.empty()) r.ExpectedAt("class", "a tower class, not empty");
  if (r.Required("icon", k.icon) && k.icon.empty()) r.ExpectedAt("icon", "a sprite name, not empty");
  ReadSprite(r, "base", k.base);
  ReadSprite(r, "head", k.head);
  ReadVec2(r, "headAt", k.headAt, range::Position());
  if (r.Required("muzzles", k.muzzles) && k.muzzles.empty()) r.ExpectedAt("muzzles", "at least one muzzle");
  ReadOptional(r, "attack", k.attack);
  ReadOptional(r, "bullet", k.bullet);
  ReadName(r, "shotFx", k.shotFx, "an effect template key, not empty");
  r.Field("shotFxScale", k.shotFxScale, range::Factor());
  ReadName(r, "shotSfx", k.shotSfx, "a clip name, not empty");
  ReadName(r, "hitFx", k.hitFx, "an effect template key, not empty");
  r.Field("fxScale", k.fxScale, range::Factor());
  ReadName(r, "hitSfx", k.hitSfx, "a clip name, not empty");
  ReadIfPresent(r, "animDelay", k.animDelay, range::SecondsOrNone());
  ReadIfPresent(r, "randomRadius", k.randomRadius, range::Distance());
  ReadIfPresent(r, "rotateSpeed", k.rotateSpeed, engine::Between(-kMaxTurnSpeed, kMaxTurnSpeed));
  ReadName(r, "lightning", k.lightning, "an effect template key, not empty");
  ReadOptional(r, "lazer", k.lazer);

  // Holds the sparse rows during this call only; the kind keeps just the resolved levels.
  std::map<int, LevelRow> rows;
  // The numbering check comes before the rows are folded, since each level builds on the one
  // before it. If the first row lacks a needed number, ResolveLevels returns before it writes to
  // k.levels.
  auto levels = Checked(rows, [&k](JsonReader& d, std::map<int, LevelRow>& read) {
    CheckNumberedFromOne(d, read, &LevelRow::level, "level", "levels");
    ResolveLevels(d, read, k.levels);
  });
  r.Required("levels", levels);
}

std::vector<NameUse> SpriteUses(const std::map<ETowerType, TowerKindDef>& kinds, std::string_view at) {
  NameUseList uses;
  for (const auto& [type, k] : kinds) {
    const std::string kind(engine::EnumName(type));
    uses.Add(JsonPointer(at, {kind, "icon"}), k.icon);
    uses.Add(JsonPointer(at, {kind, "base", "sprite"}), k.base.sprite);
    uses.Add(JsonPointer(at, {kind, "head", "sprite"}), k.head.sprite);
    if (k.attack)
      for (size_t i = 0; i < k.attack->frames.size(); ++i)
        uses.Add(JsonPointer(at, {kind, "attack", "frames", std::to_string(i)}), k.attack->frames[i]);
    // "sprite" appears twice because the bullet's sprite is itself an object with a "sprite"
    // field; the lazer's is a plain string and needs it once.
    if (k.bullet) uses.Add(JsonPointer(at, {kind, "bullet", "sprite", "sprite"}), k.bullet->sprite.sprite);
    if (k.lazer) {
      uses.Add(JsonPointer(at, {kind, "lazer", "sprite"}), k.lazer->sprite);
      uses.Add(JsonPointer(at, {kind, "lazer", "hitSprite"}), k.lazer->hitSprite);
    }
  }
  return uses.Take();
}

std::vector<NameUse> EffectUses(const std::map<ETowerType, TowerKindDef>& kinds, std::string_view at) {
  NameUseList uses;
  for (const auto& [type, k] : kinds) {
    const std::string kind(engine::EnumName(type));
    // An effect is optional for a kind, so the name handed on here may be empty.
    uses.Add(JsonPointer(at, {kind, "shotFx"}), k.shotFx);
    uses.Add(JsonPointer(at, {kind, "hitFx"}), k.hitFx);
    if (k.bullet) uses.Add(JsonPointer(at, {kind, "bullet", "visualFx"}), k.bullet->visualFx);
  }
  return uses.Take();
}

std::vector<NameUse> SoundUses(const std::map<ETowerType, TowerKindDef>& kinds, std::string_view at) {
  NameUseList uses;
  for (const auto& [type, k] : kinds) {
    const std::string kind(engine::EnumName(type));
    uses.Add(JsonPointer(at, {kind, "shotSfx"}), k.shotSfx);
    uses.Add(JsonPointer(at, {kind, "hitSfx"}), k.hitSfx);
  }
  return uses.Take();
}

}  // namespace gorvo
