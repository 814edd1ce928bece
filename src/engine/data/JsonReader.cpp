/*
 * Carries out the type-independent part of reading JSON: checking bounds, wording refusals and
 * looking up members. At makes child readers with a longer pointer but the same JsonErrors, so
 * refusals from every depth gather in one list. Member notes the keys asked for, and
 * CheckUnknownKeys compares them with the keys present, so it has to run after the reads.
 */
#include "engine/data/JsonReader.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Escape.h"
#include "engine/base/Log.h"

namespace gorvo::engine {

// The infinite default bounds accept any number but NaN, which fails both comparisons.
bool Rule::Accepts(double value) const {
  bool aboveMin = minExclusive ? value > min : value >= min;
  bool belowMax = maxExclusive ? value < max : value <= max;
  return aboveMin && belowMax;
}

namespace {

// Whole bounds as integers (1000000, not 1e+06), others as the shortest decimal.
std::string Bound(double v) {
  // Below 1e15 a double holds whole numbers exactly and the cast cannot overflow; the same test
  // keeps infinity away from the cast.
  return v == std::trunc(v) && std::abs(v) < 1e15 ? fmt::format("{}", static_cast<long long>(v)) : fmt::format("{}", v);
}

}  // namespace

// The text starts with a space so it can follow a noun directly: AboveUpTo(0, 10) makes "an
// integer in (0, 10]".
std::string Rule::Describe() const {
  bool hasMin = std::isfinite(min);
  bool hasMax = std::isfinite(max);
  if (hasMin && hasMax)
    return fmt::format(" in {}{}, {}{}", minExclusive ? '(' : '[', Bound(min), Bound(max), maxExclusive ? ')' : ']');
  if (hasMin) return fmt::format(" {} {}", minExclusive ? ">" : ">=", Bound(min));
  if (hasMax) return fmt::format(" {} {}", maxExclusive ? "<" : "<=", Bound(max));
  return {};
}

void JsonErrors::Add(std::string_view pointer, std::string_view message) {
  // The count rises even when the message is dropped, because Read compares counts before and
  // after a struct to tell whether it failed.
  if (count_++ < kMaxKept) messages_.push_back(LocatedMessage(file_, pointer, message));
}

std::string JsonErrors::Joined() const {
  std::string out;
  for (const auto& m : messages_) {
    if (!out.empty()) out += '\n';
    out += m;
  }
  // With 53 errors, 50 are listed and this line reports 3 more.
  if (count_ > messages_.size())
    out += fmt::format("\n{}: ... and {} more errors", Escaped(file_), count_ - messages_.size());
  return out;
}

void JsonErrors::Clamped(std::string_view pointer, std::string_view value, std::string_view range,
                         std::string_view result) {
  // range brings its own leading space from Describe, as in "12 is not in [1, 7]; clamped to 7".
  Log::Warning("{}", LocatedMessage(file_, pointer, fmt::format("{} is not{}; clamped to {}", value, range, result)));
}

bool JsonReader::IsWholeReal() const {
  if (!node_.is_number_float()) return false;
  const double v = node_.get<double>();
  // The finite test is needed because trunc leaves infinity unchanged.
  return std::isfinite(v) && std::trunc(v) == v;
}

bool JsonReader::Expected(std::string_view what) {
  errors_.Add(pointer_, fmt::format("expected {}", what));
  return false;
}

// The member may be absent, so this node stands in for it; only the extended pointer reaches the
// message.
bool JsonReader::ExpectedAt(std::string_view key, std::string_view what) { return At(key, node_).Expected(what); }

void JsonReader::WarnAt(std::string_view key, std::string_view message) const {
  std::string pointer = pointer_;
  AppendPointerToken(pointer, key);
  Log::Warning("{}", LocatedMessage(errors_.file(), pointer, message));
}

bool JsonReader::NotAnObject() {
  // Several Field calls on one non-object node make one error.
  if (!notObjectReported_) Expected("an object");
  notObjectReported_ = true;
  return false;
}

const Json* JsonReader::Member(std::string_view key) {
  askedByName_ = true;
  if (errors_.unknownKeys() != UnknownKeys::Skip) asked_.emplace_back(key);
  if (!node_.is_object()) return nullptr;
  auto it = node_.find(key);
  // Points into the parsed document, which must outlive it. A member holding a JSON null is still
  // found, so it counts as present.
  return it == node_.end() ? nullptr : &*it;
}

JsonReader JsonReader::At(std::string_view token, const Json& node) const {
  std::string pointer = pointer_;
  AppendPointerToken(pointer, token);
  return JsonReader(node, errors_, std::move(pointer));
}

void JsonReader::CheckUnknownKeys() {
  // Only objects read field by field have unknown keys; a map reads every key it holds.
  if (keysChecked_ || !askedByName_ || !node_.is_object() || errors_.unknownKeys() == UnknownKeys::Skip) return;
  // ReadJsonDocument checks the root again after Read has done so; the flag prevents duplicate
  // reports.
  keysChecked_ = true;
  // binary_search needs sorted keys, and a key asked for twice, say by Has and then Field, should
  // appear once in the message.
  std::sort(asked_.begin(), asked_.end());
  asked_.erase(std::unique(asked_.begin(), asked_.end()), asked_.end());
  for (const auto& [key, value] : node_.items()) {
    if (std::binary_search(asked_.begin(), asked_.end(), key)) continue;
    std::string pointer = pointer_;
    AppendPointerToken(pointer, key);
    std::string message = fmt::format("unknown key; expected one of {}", fmt::join(asked_, ", "));
    if (errors_.unknownKeys() == UnknownKeys::Refuse)
      errors_.Add(pointer, message);
    else
      Log::Warning("{}", LocatedMessage(errors_.file(), pointer, message + "; skipped"));
  }
}

}  // namespace gorvo::engine
