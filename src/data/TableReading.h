#pragma once

// Reading helpers shared by the game's table readers (include from .cpp files only: it
// pulls in the JSON reader).

#include <fmt/format.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/data/JsonReader.h"

namespace gorvo {

// The ranges of authored values. The caps lie far beyond anything the game is tuned for, so
// real content never meets them; they refuse a slip such as 9.2e18 for 92, which would
// otherwise pass as a float and overflow the products built on it (hit points x the day's
// multipliers x the growth of the days beyond the table).
namespace range {

inline constexpr double kMaxWorldUnits = 100;   // the map is 12 x 24
inline constexpr double kMaxSeconds = 600;      // a day, an effect, a fade
inline constexpr double kMaxSpeed = 1000;       // world units per second (or per second squared)
inline constexpr double kMaxFactor = 1000;      // multipliers and size factors
inline constexpr double kMaxGrowth = 10;        // per-day growth beyond the authored days
inline constexpr double kMaxCoins = 1'000'000;  // prices and coin rewards
inline constexpr double kMaxHitPoints = 1'000'000;
inline constexpr double kMaxCount = 1000;  // spawn events, purchases, dog tags
inline constexpr double kMaxPack = 100;    // enemies released by one spawn event
inline constexpr double kMaxDay = 10'000;
inline constexpr double kMaxWeight = 1'000'000;  // relative weights of a draw
inline constexpr double kMaxRate = 10'000;       // particles per second
inline constexpr double kMaxFontSize = 200;
// Sorting orders of authored sprites; the depth order of things on the map (y x -1000) stays
// well inside int beside them.
inline constexpr double kMaxSortingOrder = 32767;

inline engine::Rule Seconds() { return engine::AboveUpTo(0, kMaxSeconds); }  // a time that must pass
inline engine::Rule SecondsOrNone() { return engine::Between(0, kMaxSeconds); }
inline engine::Rule Length() { return engine::AboveUpTo(0, kMaxWorldUnits); }  // sizes and radii
inline engine::Rule Distance() { return engine::Between(0, kMaxWorldUnits); }
inline engine::Rule Position() { return engine::Between(-kMaxWorldUnits, kMaxWorldUnits); }  // points, offsets
inline engine::Rule Speed() { return engine::Between(0, kMaxSpeed); }
inline engine::Rule Acceleration() { return engine::Between(-kMaxSpeed, kMaxSpeed); }  // per axis: gravity
inline engine::Rule Factor() { return engine::AboveUpTo(0, kMaxFactor); }
inline engine::Rule FactorOrNone() { return engine::Between(0, kMaxFactor); }
inline engine::Rule Growth() { return engine::Between(1, kMaxGrowth); }
inline engine::Rule Coins() { return engine::Between(0, kMaxCoins); }
inline engine::Rule HitPoints() { return engine::AboveUpTo(0, kMaxHitPoints); }
inline engine::Rule Count() { return engine::Between(0, kMaxCount); }
inline engine::Rule Day() { return engine::Between(1, kMaxDay); }
inline engine::Rule Weight() { return engine::Between(0, kMaxWeight); }
inline engine::Rule Rate() { return engine::Between(0, kMaxRate); }
inline engine::Rule FontSize() { return engine::AboveUpTo(0, kMaxFontSize); }
inline engine::Rule Angle() { return engine::Between(-360, 360); }  // degrees
inline engine::Rule SortingOrder() { return engine::Between(-kMaxSortingOrder, kMaxSortingOrder); }

}  // namespace range

// An object-valued field read as usual, then handed to `check` with the reader still at the
// field, so a rule across entries can name the entry: r.ExpectedAt("4", "...") gives
// ".../dicWaveConfig/4: expected ...". `check` runs only when the field itself read cleanly.
// Only for fields that are JSON objects (maps, structs): the reader refuses anything else.
template <typename T, typename Check>
struct CheckedField {
  T& value;
  Check check;
  engine::Rule rule;  // applies to every number of the field, as with a plain read
};

template <typename T, typename Check>
CheckedField<T, Check> Checked(T& value, Check check, const engine::Rule& rule = {}) {
  return {value, std::move(check), rule};
}

template <typename T, typename Check>
void ReadJson(engine::JsonReader& r, CheckedField<T, Check>& field) {
  if (r.Read(field.value, field.rule)) field.check(r, field.value);
}

// Maps whose keys number their entries 1, 2, 3 ... n (days, weapon ranks) and whose entries
// repeat their number in `number` (named `numberName` in the JSON): refuses an empty map, the
// first missing number and an entry whose number differs from its key; an entry that leaves
// its number out (0) takes the key. `what` names the entries in the messages ("days").
template <typename V>
void CheckNumberedFromOne(engine::JsonReader& r, std::map<int, V>& entries, int V::*number, std::string_view numberName,
                          std::string_view what) {
  if (entries.empty()) {
    r.Expected(fmt::format("at least one entry, {} numbered from 1", what));
    return;
  }
  int expected = 1;
  for (auto& [key, entry] : entries) {
    if (key != expected) {
      r.Expected(fmt::format("{} numbered 1 to {} without a gap ({} is missing)", what, entries.size(), expected));
      return;
    }
    ++expected;
    int& own = entry.*number;
    if (own == 0)
      own = key;
    else if (own != key)
      r.ExpectedAt(std::to_string(key), fmt::format("{} {} as its key says (found {})", numberName, key, own));
  }
}

// An optional name: when the key is present it must not be empty (`what` says what it names).
inline void ReadNonEmpty(engine::JsonReader& r, std::string_view key, std::string& out, std::string_view what) {
  if (r.Has(key) && r.Field(key, out) && out.empty()) r.ExpectedAt(key, what);
}

// An optional struct: set only when the key is present and reads cleanly.
template <typename T>
void ReadOptional(engine::JsonReader& r, std::string_view key, std::optional<T>& out) {
  if (!r.Has(key)) return;
  T value{};
  if (r.Field(key, value)) out = std::move(value);
}

// An optional colour authored as [r, g, b, a], each channel in [0, 1]; an absent key keeps `out`.
inline void ReadColor(engine::JsonReader& r, std::string_view key, engine::Color& out) {
  std::array<float, 4> rgba{};
  if (r.Has(key) && r.Field(key, rgba, engine::Between(0, 1))) out = {rgba[0], rgba[1], rgba[2], rgba[3]};
}

// An optional point authored as [x, y]; an absent key keeps `out`.
inline void ReadVec2(engine::JsonReader& r, std::string_view key, engine::Vec2& out, const engine::Rule& rule = {}) {
  std::array<float, 2> xy{};
  if (r.Has(key) && r.Field(key, xy, rule)) out = {xy[0], xy[1]};
}

// A required range authored as [min, max] with min <= max.
inline void ReadRange(engine::JsonReader& r, std::string_view key, float& min, float& max, const engine::Rule& rule) {
  std::array<float, 2> range{};
  if (!r.Required(key, range, rule)) return;
  if (range[0] > range[1]) {
    r.ExpectedAt(key, "[min, max] with min <= max");
    return;
  }
  min = range[0];
  max = range[1];
}

}  // namespace gorvo
