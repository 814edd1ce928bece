/*
 * Checks weapon rows against the rules their classes declare and collects each failure in
 * TableErrors, so one pass can report many. CheckWeaponTable sends each row through CheckRow,
 * which resolves the class, compares motion and projectile with it, then passes the weapon's and
 * the projectile's values to ValueCheck. CheckWeaponValues enters at that last step for a single
 * set of values.
 */
#include "player/weapons/WeaponTableCheck.h"

#include <fmt/format.h>

#include <span>
#include <string>

#include "engine/base/Enum.h"
#include "engine/tween/Ease.h"
#include "player/weapons/WeaponClasses.h"

namespace gorvo {
namespace {

using K = EWeaponValueKind;

// Takes the weapon list or the projectile list alike, since it needs only elements with a name.
std::string ClassNames(auto classes) {
  std::string out;
  for (const auto& info : classes) out += (out.empty() ? "" : ", ") + std::string(info.name);
  return out;
}

// Any motion not named here counts as ranged, so a new melee motion must be added to this test.
bool IsMeleeMotion(EWeaponMotion m) { return m == EWeaponMotion::Thrust || m == EWeaponMotion::Sweep; }

// Keeps references only, so the lookups and the error list must outlive it. It holds no state per
// row, which lets one instance serve the whole table.
class ValueCheck {
 public:
  ValueCheck(const WeaponNameLookups& names, TableErrors& errors) : names_(names), errors_(errors) {}

  // `values` at `at` against what `owner` declares.
  void Check(const WeaponValues& values, std::span<const WeaponValueRule> rules, const std::string& at,
             std::string_view owner) {
    // Two passes: the first refuses keys without a rule and tests the rest, the second looks for
    // required keys that are absent. A misspelt required key therefore gives two errors, one for
    // the unknown name and one for the missing value.
    for (const auto& [key, value] : values) {
      const WeaponValueRule* rule = Find(rules, key);
      if (!rule) {
        errors_.Expected(DataWeapon::kFile, JsonPointer(at, {key}),
                         fmt::format("a value {} takes ({})", owner, Keys(rules)));
        continue;
      }
      CheckOne(*rule, value, JsonPointer(at, {key}));
    }
    for (const WeaponValueRule& rule : rules)
      if (rule.required && !values.contains(std::string(rule.key)))
        errors_.Expected(DataWeapon::kFile, JsonPointer(at, {rule.key}), fmt::format("{} (missing)", What(rule)));
  }

 private:
  // The result points into the caller's rules and is valid only as long as they are.
  static const WeaponValueRule* Find(std::span<const WeaponValueRule> rules, std::string_view key) {
    for (const WeaponValueRule& s : rules)
      if (s.key == key) return &s;
    return nullptr;
  }
  static std::string Keys(std::span<const WeaponValueRule> rules) {
    std::string out;
    for (const WeaponValueRule& s : rules) out += (out.empty() ? "" : ", ") + std::string(s.key);
    return out.empty() ? "none" : out;
  }
  static std::string What(const WeaponValueRule& rule) {
    switch (rule.kind) {
      case K::Number:
        return fmt::format("a number in [{}, {}]", rule.min, rule.max);
      case K::Effect:
        return "an effect template of data/pickups.json";
      case K::Template:
        return "a template of data/pickups.json";
      case K::Sound:
        return "a clip of sounds/";
      case K::Sprite:
        return "a sprite of the art catalogue (a file in sprites/)";
      case K::Ease:
        return "an easing name such as \"OutQuad\"";
    }
    return {};
  }
  // Null means the kind has no name list; CheckOne tests numbers and easings itself before it asks
  // here.
  const NameLookup* LookupOf(K kind) const {
    switch (kind) {
      case K::Effect:
        return &names_.isEffect;
      case K::Template:
        return &names_.isTemplate;
      case K::Sound:
        return &names_.isClip;
      case K::Sprite:
        return &names_.isSprite;
      case K::Number:
      case K::Ease:
        return nullptr;
    }
    return nullptr;
  }

  void CheckOne(const WeaponValueRule& rule, const WeaponValue& value, const std::string& at) {
    // Starts as a refusal, so a kind that no branch handles fails. Number bounds are inclusive: in
    // [0, 1], 1 passes and 1.5 does not. The other kinds refuse a number outright. A lookup left
    // empty accepts any text, so a caller without that catalogue can still run the other checks.
    bool ok = false;
    if (rule.kind == K::Number)
      ok = value.number && *value.number >= rule.min && *value.number <= rule.max;
    else if (rule.kind == K::Ease)
      ok = !value.number && engine::EnumFromName<engine::Ease>(value.text).has_value();
    else if (const NameLookup* known = LookupOf(rule.kind))
      ok = !value.number && (!*known || (*known)(value.text));
    // The text is quoted only when the value is not a number; a number out of range gets just the
    // expected range.
    if (!ok)
      errors_.Expected(DataWeapon::kFile, at,
                       value.number ? What(rule) : fmt::format("{}, not {}", What(rule), Quoted(value.text)));
  }

  const WeaponNameLookups& names_;
  TableErrors& errors_;
};

// An unknown class ends the row, because the remaining checks all need its info. A wrong motion or
// a missing projectile is reported and the row goes on.
void CheckRow(const WeaponDataConfig& row, const std::string& at, ValueCheck& values, TableErrors& errors) {
  const WeaponClassInfo* info = FindWeaponClass(row.weaponClass);
  if (!info) {
    errors.Expected(
        DataWeapon::kFile, JsonPointer(at, {"class"}),
        fmt::format("one of the weapon classes ({}), not {}", ClassNames(WeaponClasses()), Quoted(row.weaponClass)));
    return;
  }
  const bool melee = info->base == EWeaponBase::Melee;
  // Both sides are yes or no, so this catches a mismatch either way: a melee class with Shot, or a
  // ranged class with Sweep.
  if (IsMeleeMotion(row.motion) != melee)
    errors.Expected(DataWeapon::kFile, JsonPointer(at, {"motion"}),
                    fmt::format("{} for a {} class ({})", melee ? "Thrust or Sweep" : "Shot or Throw",
                                melee ? "melee" : "ranged", info->name));
  if (info->firesBullet && !row.bullet)
    errors.Expected(DataWeapon::kFile, JsonPointer(at, {"bullet"}),
                    fmt::format("the projectile {} fires (missing)", info->name));
  values.Check(row.values, info->values, JsonPointer(at, {"values"}), info->name);
  // A projectile is checked whenever the row has one, even if its class does not fire it.
  if (!row.bullet) return;
  const std::string bulletAt = JsonPointer(at, {"bullet"});
  const BulletClassInfo* bullet = FindBulletClass(row.bullet->bulletClass);
  if (!bullet) {
    errors.Expected(DataWeapon::kFile, JsonPointer(bulletAt, {"class"}),
                    fmt::format("one of the projectile classes ({}), not {}", ClassNames(BulletClasses()),
                                Quoted(row.bullet->bulletClass)));
    return;
  }
  values.Check(row.bullet->values, bullet->values, JsonPointer(bulletAt, {"values"}), bullet->name);
}

}  // namespace

void CheckWeaponValues(const WeaponValues& values, std::span<const WeaponValueRule> rules, const std::string& at,
                       std::string_view owner, const WeaponNameLookups& names, TableErrors& errors) {
  ValueCheck(names, errors).Check(values, rules, at, owner);
}

void CheckWeaponTable(const DataWeapon& table, const WeaponNameLookups& names, TableErrors& errors) {
  ValueCheck values(names, errors);
  // The rank becomes part of the error path: rank 3 is reported under /dicWeapon/3.
  for (const auto& [rank, row] : table.dicWeapon)
    CheckRow(row, JsonPointer("/dicWeapon", {std::to_string(rank)}), values, errors);
}

}  // namespace gorvo
