/*
 * Reads the weapon table, checks it row by row and lists the names it refers to. The DataWeapon
 * reader descends into each WeaponDataConfig, which in turn reads its optional bullet and the
 * free-form values of its class; once the rows are in, their numbering and the uniqueness of their
 * IDs are checked. Bad input is reported through the reader and reading goes on, so one load can
 * show several errors. SpriteUses, EffectUses and SoundUses then pair names with their place in
 * the JSON, so that a wrong one can be traced.
 */
#include "data/DataWeapon.h"

#include "data/TableReading.h"

namespace gorvo {
namespace {

using engine::JsonReader;

constexpr double kMaxValue = 1'000'000;
constexpr int kMaxBullets = 64;
constexpr int kMaxPiercing = 1000;
constexpr int kMaxEffect = 100'000;  // radii in hundredths, slow percent, bounces, seconds

void ReadName(JsonReader& r, std::string_view key, std::string& out, std::string_view what) {
  ReadNonEmpty(r, key, out, what);
}

// For names that must be present. Emptiness is tested only after a successful read, so a missing
// key is not reported a second time as empty.
void ReadRequiredName(JsonReader& r, std::string_view key, std::string& out, std::string_view what) {
  if (r.Required(key, out) && out.empty()) r.ExpectedAt(key, what);
}

}  // namespace

float NumberOr(const WeaponValues& values, std::string_view key, float fallback) {
  const auto it = values.find(std::string(key));
  // An entry that holds a name has no number, so it yields the fallback just like an absent key.
  return it != values.end() && it->second.number ? *it->second.number : fallback;
}

const std::string& TextOf(const WeaponValues& values, std::string_view key) {
  static const std::string kNone;
  const auto it = values.find(std::string(key));
  return it == values.end() ? kNone : it->second.text;
}

// The pointer leads into the table and is valid as long as the row exists.
const WeaponDataConfig* DataWeapon::GetDataConfig(int rank) const {
  auto it = dicWeapon.find(rank);
  return it == dicWeapon.end() ? nullptr : &it->second;
}

// Found by the reader through argument-dependent lookup.
void ReadJson(JsonReader& r, WeaponValues& values) {
  // Walks the members themselves instead of asking for known keys, because the accepted keys
  // depend on the weapon or bullet class, which this reader does not know.
  for (const auto& [key, member] : r.node().items()) {
    WeaponValue v;
    if (member.is_number()) {
      float number = 0.0f;
      // A number out of range is reported and leaves v.number unset, so NumberOr later returns its
      // fallback for this key.
      if (r.Field(key, number, engine::Between(-kMaxValue, kMaxValue))) v.number = number;
    } else if (member.is_string()) {
      if (r.Field(key, v.text) && v.text.empty()) r.ExpectedAt(key, "a name, not empty");
    } else {
      r.ExpectedAt(key, "a number or a name");
      r.Has(key);  // reported once, not again as unknown
      continue;
    }
    values[key] = std::move(v);
  }
}

void ReadJson(JsonReader& r, WeaponBulletDef& b) {
  ReadRequiredName(r, "class", b.bulletClass, "a projectile class, not empty");
  // Two separate conditions: the sprite object must be there, and the name inside it must not be
  // empty.
  if (r.Required("sprite", b.sprite) && b.sprite.sprite.empty())
    r.ExpectedAt("sprite", "a sprite name (\"sprite\"), not empty");
  r.Field("radius", b.radius, range::Length());
  // Zero is excluded, so a projectile always moves.
  r.Required("speed", b.speed, engine::AboveUpTo(0, range::kMaxSpeed));
  r.Field("rotate", b.rotate);
  r.Field("rotateSpeed", b.rotateSpeed, engine::Between(0, 36'000));
  r.Field("piercingAll", b.piercingAll);
  ReadName(r, "visualFx", b.visualFx, "an effect template key, not empty");
  r.Field("values", b.values);
}

void ReadJson(JsonReader& r, WeaponDataConfig& c) {
  // Optional here because the entry's key supplies it; the check over the whole table below
  // compares the two.
  r.Field("rank", c.rank, engine::AtLeast(1));
  ReadRequiredName(r, "ID", c.ID, "an identifier, not empty");
  ReadRequiredName(r, "WeaponName", c.WeaponName, "a name, not empty");
  r.Field("WeaponDesc", c.WeaponDesc);
  r.Required("damage", c.damage, range::HitPoints());
  r.Required("attackSpeed", c.attackSpeed, engine::AboveUpTo(0, 100));
  // The limit is scaled by 100 because range is in hundredths: a value of 250 means 2.5 world
  // units.
  r.Required("range", c.range, engine::AboveUpTo(0, range::kMaxWorldUnits * 100));
  r.Field("critChance", c.critChance, engine::Between(0, 100));
  r.Field("pushback", c.pushback, engine::Between(0, range::kMaxFactor));
  r.Field("noiseAngle", c.noiseAngle, engine::Between(0, 360));
  r.Field("bulletNumb", c.bulletNumb, engine::Between(1, kMaxBullets));
  r.Field("piecrcing", c.piecrcing, engine::Between(0, kMaxPiercing));
  r.Field("effectHit", c.effectHit, engine::Between(0, kMaxEffect));

  ReadRequiredName(r, "class", c.weaponClass, "a weapon class, not empty");
  r.Required("motion", c.motion);
  if (r.Required("sprite", c.sprite) && c.sprite.sprite.empty())
    r.ExpectedAt("sprite", "a sprite name (\"sprite\"), not empty");
  ReadRequiredName(r, "icon", c.icon, "a sprite name, not empty");
  r.Field("weaponLenght", c.weaponLenght, range::Length());
  // A weapon without a projectile leaves bullet empty, so code that reads it has to test it first,
  // as SpriteUses and EffectUses do. When it is present, its own required members apply.
  ReadOptional(r, "bullet", c.bullet);
  ReadName(r, "muzzleFx", c.muzzleFx, "an effect template key, not empty");
  r.Field("muzzleFxScale", c.muzzleFxScale, range::Factor());
  ReadName(r, "hitFx", c.hitFx, "an effect template key, not empty");
  r.Field("hitFxScale", c.hitFxScale, range::Factor());
  ReadName(r, "attackSfx", c.attackSfx, "a clip name, not empty");
  ReadName(r, "hitSfx", c.hitSfx, "a clip name, not empty");
  // A share of damage, not a percentage: 0.5 means half the weapon's damage per second, and the
  // limit of 10 means ten times it.
  r.Field("burnShare", c.burnShare, engine::Between(0, 10));
  r.Field("values", c.values);
}

void ReadJson(JsonReader& r, DataWeapon& table) {
  auto ranks = Checked(table.dicWeapon, [](JsonReader& d, std::map<int, WeaponDataConfig>& rows) {
    CheckNumberedFromOne(d, rows, &WeaponDataConfig::rank, "rank", "weapon ranks");
    // Maps each ID to the first rank that uses it. emplace leaves an existing entry alone, so if
    // ranks 2, 5 and 6 share an ID, both 5 and 6 are reported and each message names rank 2.
    std::map<std::string, int> seen;
    for (const auto& [rank, row] : rows)
      if (auto [it, fresh] = seen.emplace(row.ID, rank); !fresh)
        d.ExpectedAt(std::to_string(rank), fmt::format("an ID of its own (\"{}\" is rank {}'s)", row.ID, it->second));
  });
  r.Required("dicWeapon", ranks);
}

std::vector<NameUse> SpriteUses(const DataWeapon& table) {
  NameUseList uses;
  for (const auto& [rank, w] : table.dicWeapon) {
    const std::string row = std::to_string(rank);
    // The outer "sprite" is the row's member, the inner one the name within that object. These
    // paths must follow the keys the readers above use, or an error would point to the wrong
    // place.
    uses.Add(JsonPointer("/dicWeapon", {row, "sprite", "sprite"}), w.sprite.sprite);
    uses.Add(JsonPointer("/dicWeapon", {row, "icon"}), w.icon);
    if (w.bullet) uses.Add(JsonPointer("/dicWeapon", {row, "bullet", "sprite", "sprite"}), w.bullet->sprite.sprite);
  }
  return uses.Take();
}

std::vector<NameUse> EffectUses(const DataWeapon& table) {
  NameUseList uses;
  for (const auto& [rank, w] : table.dicWeapon) {
    const std::string row = std::to_string(rank);
    uses.Add(JsonPointer("/dicWeapon", {row, "muzzleFx"}), w.muzzleFx);
    uses.Add(JsonPointer("/dicWeapon", {row, "hitFx"}), w.hitFx);
    // The flight effect belongs to the projectile, so it is listed only for rows that have one.
    if (w.bullet) uses.Add(JsonPointer("/dicWeapon", {row, "bullet", "visualFx"}), w.bullet->visualFx);
  }
  return uses.Take();
}

// Covers the two clips each row has as fields; names held in the class's own values are not
// collected here.
std::vector<NameUse> SoundUses(const DataWeapon& table) {
  NameUseList uses;
  for (const auto& [rank, w] : table.dicWeapon) {
    const std::string row = std::to_string(rank);
    uses.Add(JsonPointer("/dicWeapon", {row, "attackSfx"}), w.attackSfx);
    uses.Add(JsonPointer("/dicWeapon", {row, "hitSfx"}), w.hitSfx);
  }
  return uses.Take();
}

}  // namespace gorvo
