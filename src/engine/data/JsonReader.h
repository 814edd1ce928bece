#pragma once

// Strict reading of outside JSON (saves, data tables, config) into typed values. Every refusal
// is recorded as "file: /json/pointer: expected ..." and nothing is converted silently: an int
// field refuses 1.9, true, "5" and anything outside its type's range; a float field refuses
// booleans and strings. Under OutOfRange::Clamp (save records) a number outside its range is
// clamped instead, with a warning line naming the field. Structs are read by an ADL-found
// `void ReadJson(JsonReader&, T&)`:
//
//   void ReadJson(JsonReader& r, EnemyStats& s) {
//     r.Required("Hp", s.Hp, Above(0));
//     r.Field("speed", s.speed, AtLeast(0));  // absent: keeps its default
//   }
//
// Supported values: bool, integers, floating point, std::string, enumerations with EnumInfo
// (by member name; by value under EnumsAsIntegers()), DateTime, std::vector, std::array (exact
// length), std::map keyed by std::string, an enumeration's member names or decimal integers,
// and structs with ReadJson. A map read into keeps the entries the JSON does not mention.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <exception>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/data/Result.h"
#include "engine/data/StrictJson.h"
#include "engine/storage/DateTime.h"
#include "engine/storage/Json.h"

namespace gorvo::engine {

// Bounds checked on every number read under one call (map values and array elements included),
// and the form of enumeration values.
struct Rule {
  double min = -std::numeric_limits<double>::infinity();
  double max = std::numeric_limits<double>::infinity();
  bool minExclusive = false;
  bool maxExclusive = false;
  bool enumsAsIntegers = false;

  bool Accepts(double value) const;
  std::string Describe() const;  // "", " > 0", " <= 10", " in [1, 7]"
};

constexpr Rule Above(double v) { return Rule{.min = v, .minExclusive = true}; }
constexpr Rule AtLeast(double v) { return Rule{.min = v}; }
constexpr Rule AtMost(double v) { return Rule{.max = v}; }
constexpr Rule Between(double lo, double hi) { return Rule{.min = lo, .max = hi}; }
constexpr Rule AboveUpTo(double lo, double hi) { return Rule{.min = lo, .max = hi, .minExclusive = true}; }
constexpr Rule EnumsAsIntegers() { return Rule{.enumsAsIntegers = true}; }

enum class UnknownKeys {
  Skip,    // ignored silently (save records: older or newer fields)
  Warn,    // logged as a warning
  Refuse,  // an error
};

// What a number outside its Rule (or its C++ type) does.
enum class OutOfRange {
  Refuse,  // an error (authored tables: a wrong value is a mistake to fix)
  // Clamped to the nearest value in range, with a warning naming the field (save records: one
  // odd value must not cost the player the rest). Integer fields then also take a whole number
  // written as a real (3e9, 5.0); a fraction, a boolean or a text is still refused, and so is a
  // value beyond an exclusive bound, which has no nearest value.
  Clamp,
};

struct JsonReadOptions {
  JsonLimits limits;
  UnknownKeys unknownKeys = UnknownKeys::Skip;
  OutOfRange outOfRange = OutOfRange::Refuse;
};

// Options for save records: older or newer fields skipped, odd numbers clamped, so a record is
// refused only when it is not that record at all (not JSON, or a value of the wrong kind).
inline JsonReadOptions RecordReadOptions() { return JsonReadOptions{{}, UnknownKeys::Skip, OutOfRange::Clamp}; }

// The errors of one document, each already prefixed with the file and pointer.
class JsonErrors {
 public:
  static constexpr size_t kMaxKept = 50;

  JsonErrors(std::string file, UnknownKeys unknownKeys, OutOfRange outOfRange = OutOfRange::Refuse)
      : file_(std::move(file)), unknownKeys_(unknownKeys), outOfRange_(outOfRange) {}

  void Add(std::string_view pointer, std::string_view message);
  // Logs one warning line for a value clamped into range; not an error.
  void Clamped(std::string_view pointer, std::string_view value, std::string_view range, std::string_view result);
  bool empty() const { return count_ == 0; }
  size_t count() const { return count_; }
  const std::vector<std::string>& messages() const { return messages_; }  // the first kMaxKept
  std::string Joined() const;                                             // one per line
  const std::string& file() const { return file_; }
  UnknownKeys unknownKeys() const { return unknownKeys_; }
  OutOfRange outOfRange() const { return outOfRange_; }

 private:
  std::string file_;
  UnknownKeys unknownKeys_;
  OutOfRange outOfRange_;
  std::vector<std::string> messages_;
  size_t count_ = 0;
};

class JsonReader;

template <typename T>
concept JsonReadableStruct = std::is_class_v<T> && requires(JsonReader& r, T& t) {
  ReadJson(r, t);
};

namespace json_detail {
template <typename T>
struct IsVector : std::false_type {};
template <typename E, typename A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <typename T>
struct IsArray : std::false_type {};
template <typename E, size_t N>
struct IsArray<std::array<E, N>> : std::true_type {};
template <typename T>
struct IsMap : std::false_type {};
template <typename K, typename V, typename C, typename A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <typename T>
inline constexpr bool kUnsupported = false;

// [lowest, max] of an arithmetic type, as doubles (the top of a 64-bit integer rounds up).
template <typename T>
Rule TypeRange() {
  return Rule{.min = static_cast<double>(std::numeric_limits<T>::lowest()),
              .max = static_cast<double>(std::numeric_limits<T>::max())};
}

// The part of `rule` inside `type` (inclusive bounds).
inline Rule Within(const Rule& rule, const Rule& type) {
  return Rule{.min = std::max(rule.min, type.min), .max = std::min(rule.max, type.max)};
}

// The value of T nearest to `v` that `rule` (inclusive bounds, whole numbers) accepts.
template <std::integral T>
T NearestInteger(double v, const Rule& rule) {
  const Rule range = Within(rule, TypeRange<T>());
  if (v < range.min)
    return range.min > TypeRange<T>().min ? static_cast<T>(std::ceil(range.min)) : std::numeric_limits<T>::min();
  return range.max < TypeRange<T>().max ? static_cast<T>(std::floor(range.max)) : std::numeric_limits<T>::max();
}

template <ReflectedEnum E>
std::string MemberList(bool asIntegers) {
  std::string out;
  for (const auto& m : EnumMembers<E>()) {
    if (!out.empty()) out += ", ";
    if (asIntegers)
      out += std::to_string(static_cast<std::underlying_type_t<E>>(m.value));
    else
      out += m.name;
  }
  return out;
}
}  // namespace json_detail

// What a value of type T must look like, as it appears after "expected ".
template <typename T>
std::string Expectation(const Rule& rule = {}) {
  if constexpr (std::is_same_v<T, bool>) {
    return "a boolean";
  } else if constexpr (std::is_integral_v<T>) {
    return "an integer" + rule.Describe();
  } else if constexpr (std::is_floating_point_v<T>) {
    return "a number" + rule.Describe();
  } else if constexpr (std::is_same_v<T, std::string>) {
    return "a string";
  } else if constexpr (ReflectedEnum<T>) {
    return "one of " + json_detail::MemberList<T>(rule.enumsAsIntegers);
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return "a date-time such as \"2026-12-22T21:45:00+01:00\"";
  } else if constexpr (json_detail::IsArray<T>::value) {
    return fmt::format("an array of {} elements", std::tuple_size_v<T>);
  } else if constexpr (json_detail::IsVector<T>::value) {
    return "an array";
  } else {
    return "an object";
  }
}

// A position in a parsed document: a node, its JSON pointer and the document's error list.
class JsonReader {
 public:
  JsonReader(const Json& node, JsonErrors& errors, std::string pointer = {})
      : node_(node), errors_(errors), pointer_(std::move(pointer)) {}

  const Json& node() const { return node_; }
  const std::string& pointer() const { return pointer_; }
  bool ok() const { return errors_.empty(); }  // no error anywhere in the document so far

  // Reads this node into `out`; on refusal records the error and returns false, leaving a
  // scalar `out` unchanged (a container or struct may be partly written).
  template <typename T>
  bool Read(T& out, const Rule& rule = {});

  // Object members. Field: an absent key keeps `out`. Required: an absent key is an error.
  template <typename T>
  bool Field(std::string_view key, T& out, const Rule& rule = {}) {
    const Json* member = Member(key);
    return member ? At(key, *member).Read(out, rule) : node_.is_object() || NotAnObject();
  }
  template <typename T>
  bool Required(std::string_view key, T& out, const Rule& rule = {}) {
    const Json* member = Member(key);
    if (member) return At(key, *member).Read(out, rule);
    return node_.is_object() ? ExpectedAt(key, Expectation<T>(rule) + " (missing)") : NotAnObject();
  }
  // Counts as asking for the key, so it is not reported as unknown.
  bool Has(std::string_view key) { return Member(key) != nullptr; }

  // Record "expected <what>" here or at a member; for checks across fields. Return false.
  bool Expected(std::string_view what);
  bool ExpectedAt(std::string_view key, std::string_view what);

  // Reports the members no Field or Required asked for, as the options say; once per object.
  // Read does this after a struct's ReadJson.
  void CheckUnknownKeys();

  // One warning line at a member, named by file and pointer ("run: /dicUsedTower/7: ..."), for
  // a value the reader of a save record leaves out or corrects; not an error.
  void WarnAt(std::string_view key, std::string_view message) const;
  // A reader of `node`, the member `token` of this node, for rules that walk a member's entries.
  JsonReader At(std::string_view token, const Json& node) const;

 private:
  const Json* Member(std::string_view key);
  bool NotAnObject();

  template <std::integral T>
  bool ReadInteger(T& out, const Rule& rule);
  // A finite real with no fractional part (3e9, 5.0).
  bool IsWholeReal() const;
  // Stores `value`, the nearest in range to this node, and logs the one line saying so.
  template <typename T>
  bool Clamp(T& out, T value, const Rule& rule);
  template <typename K>
  bool ReadKey(const std::string& text, K& key, const Rule& rule);

  const Json& node_;
  JsonErrors& errors_;
  std::string pointer_;
  std::vector<std::string> asked_;  // keys asked for by Field/Required
  bool askedByName_ = false;
  bool keysChecked_ = false;
  bool notObjectReported_ = false;
};

template <std::integral T>
bool JsonReader::ReadInteger(T& out, const Rule& rule) {
  const bool clamp = errors_.outOfRange() == OutOfRange::Clamp;
  // is_number_integer() is false for reals (1.9, 3e9) and booleans.
  if (!node_.is_number_integer() && !(clamp && IsWholeReal())) return Expected(Expectation<T>(rule));
  bool fits;
  T value{};
  double asDouble;
  if (node_.is_number_unsigned()) {
    auto u = node_.get<std::uint64_t>();
    fits = std::in_range<T>(u);
    value = static_cast<T>(u);
    asDouble = static_cast<double>(u);
  } else if (node_.is_number_integer()) {
    auto s = node_.get<std::int64_t>();
    fits = std::in_range<T>(s);
    value = static_cast<T>(s);
    asDouble = static_cast<double>(s);
  } else {
    asDouble = node_.get<double>();
    // Below 2^digits, not at most max(): max() of a 64-bit type rounds up to 2^digits as a double.
    fits = asDouble >= json_detail::TypeRange<T>().min && asDouble < std::ldexp(1.0, std::numeric_limits<T>::digits);
    if (fits) value = static_cast<T>(asDouble);
  }
  if (fits && rule.Accepts(asDouble)) {
    out = value;
    return true;
  }
  if (clamp && !rule.minExclusive && !rule.maxExclusive)
    return Clamp(out, json_detail::NearestInteger<T>(asDouble, rule), rule);
  if (!rule.Accepts(asDouble)) return Expected(Expectation<T>(rule));
  return Expected(fmt::format("an integer in [{}, {}]", std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

template <typename T>
bool JsonReader::Clamp(T& out, T value, const Rule& rule) {
  const Rule range = json_detail::Within(rule, json_detail::TypeRange<T>());
  errors_.Clamped(pointer_, node_.dump(), range.Describe(), fmt::format("{}", value));
  out = value;
  return true;
}

template <typename K>
bool JsonReader::ReadKey(const std::string& text, K& key, const Rule& rule) {
  if constexpr (std::is_same_v<K, std::string>) {
    key = text;
    return true;
  } else if constexpr (ReflectedEnum<K>) {
    if (auto v = EnumFromName<K>(text)) {
      key = *v;
      return true;
    }
    return At(text, node_).Expected("a key among " + json_detail::MemberList<K>(false));
  } else if constexpr (std::integral<K> && !std::is_same_v<K, bool>) {
    // Only the canonical spelling, so "1" and "01" cannot name the same entry.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), key);
    if (ec == std::errc{} && end == text.data() + text.size() && std::to_string(key) == text &&
        rule.Accepts(static_cast<double>(key)))
      return true;
    return At(text, node_).Expected("a decimal integer key" + rule.Describe());
  } else {
    static_assert(json_detail::kUnsupported<K>, "map keys must be strings, enumerations or integers");
  }
}

template <typename T>
bool JsonReader::Read(T& out, const Rule& rule) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!node_.is_boolean()) return Expected(Expectation<T>(rule));
    out = node_.get<bool>();
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    return ReadInteger(out, rule);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!node_.is_number()) return Expected(Expectation<T>(rule));
    auto v = node_.get<double>();
    const Rule type = json_detail::TypeRange<T>();
    if (rule.Accepts(v) && type.Accepts(v)) {
      out = static_cast<T>(v);
      return true;
    }
    if (errors_.outOfRange() == OutOfRange::Clamp && !rule.minExclusive && !rule.maxExclusive) {
      const Rule range = json_detail::Within(rule, type);
      return Clamp(out, static_cast<T>(v < range.min ? range.min : range.max), rule);
    }
    if (!rule.Accepts(v)) return Expected(Expectation<T>(rule));
    return Expected(fmt::format("a number of magnitude at most {}", std::numeric_limits<T>::max()));
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!node_.is_string()) return Expected(Expectation<T>(rule));
    out = node_.get_ref<const std::string&>();
    return true;
  } else if constexpr (ReflectedEnum<T>) {
    if (rule.enumsAsIntegers) {
      using U = std::underlying_type_t<T>;
      U raw{};
      if (node_.is_number_integer() && (node_.is_number_unsigned() ? std::in_range<U>(node_.get<std::uint64_t>())
                                                                   : std::in_range<U>(node_.get<std::int64_t>()))) {
        raw = node_.is_number_unsigned() ? static_cast<U>(node_.get<std::uint64_t>())
                                         : static_cast<U>(node_.get<std::int64_t>());
        if (!EnumName(static_cast<T>(raw)).empty()) {
          out = static_cast<T>(raw);
          return true;
        }
      }
    } else if (node_.is_string()) {
      if (auto v = EnumFromName<T>(node_.get_ref<const std::string&>())) {
        out = *v;
        return true;
      }
    }
    return Expected(Expectation<T>(rule));
  } else if constexpr (std::is_same_v<T, DateTime>) {
    std::optional<DateTime> v = node_.is_string() ? DateTime::Parse(node_.get_ref<const std::string&>()) : std::nullopt;
    if (!v) return Expected(Expectation<T>(rule));
    out = *v;
    return true;
  } else if constexpr (json_detail::IsArray<T>::value) {
    if (!node_.is_array() || node_.size() != out.size()) return Expected(Expectation<T>(rule));
    bool ok = true;
    for (size_t i = 0; i < out.size(); ++i) ok = At(std::to_string(i), node_[i]).Read(out[i], rule) && ok;
    return ok;
  } else if constexpr (json_detail::IsVector<T>::value) {
    if (!node_.is_array()) return Expected(Expectation<T>(rule));
    T items;
    items.reserve(node_.size());
    bool ok = true;
    for (size_t i = 0; i < node_.size(); ++i) {
      typename T::value_type item{};
      ok = At(std::to_string(i), node_[i]).Read(item, rule) && ok;
      items.push_back(std::move(item));
    }
    if (ok) out = std::move(items);
    return ok;
  } else if constexpr (json_detail::IsMap<T>::value) {
    if (!node_.is_object()) return Expected(Expectation<T>(rule));
    bool ok = true;
    for (const auto& [text, value] : node_.items()) {
      typename T::key_type key{};
      if (!ReadKey(text, key, rule)) {
        ok = false;
        continue;
      }
      ok = At(text, value).Read(out[key], rule) && ok;
    }
    return ok;
  } else if constexpr (JsonReadableStruct<T>) {
    if (!node_.is_object()) return Expected(Expectation<T>(rule));
    size_t before = errors_.count();
    ReadJson(*this, out);
    CheckUnknownKeys();
    return errors_.count() == before;
  } else {
    static_assert(json_detail::kUnsupported<T>, "no JSON reader for this type: give it a ReadJson(JsonReader&, T&)");
  }
}

// Parses `text` strictly and reads a fresh T from it with `read(root, value)`; `source` names
// the document in every message. The value is returned only when nothing was refused, so a
// caller never sees half a document. Never throws.
template <typename T, typename ReadFn>
requires std::invocable<ReadFn&, JsonReader&, T&> Result<T> ReadJsonDocument(std::string_view text,
                                                                             std::string_view source, ReadFn&& read,
                                                                             const JsonReadOptions& options = {}) {
  Result<Json> parsed = ParseStrictJson(text, options.limits);
  if (!parsed) return Failure{LocatedMessage(source, {}, parsed.error())};
  JsonErrors errors(std::string(source), options.unknownKeys, options.outOfRange);
  try {
    JsonReader root(parsed.value(), errors);
    T value{};
    read(root, value);
    root.CheckUnknownKeys();
    if (errors.empty()) return value;
  } catch (const std::exception& e) {
    // Only a read function's own use of nlohmann can throw; report it like any refusal.
    errors.Add({}, e.what());
  }
  return Failure{errors.Joined()};
}

// The same, reading the root as a T (a struct with ReadJson, a map, a vector ...).
template <typename T>
Result<T> ReadJsonDocument(std::string_view text, std::string_view source, const JsonReadOptions& options = {}) {
  return ReadJsonDocument<T>(
      text, source, [](JsonReader& root, T& value) { root.Read(value); }, options);
}

}  // namespace gorvo::engine
