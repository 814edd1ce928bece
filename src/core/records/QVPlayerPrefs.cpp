/*
 * Gives typed access to the game's preferences store, with reads that fall back to a default and
 * writes that report whether the value was stored and flushed. The setters go through Flushed,
 * SetFloat by way of SetString. Floats are kept as text, so GetFloat and SetFloat must agree on
 * the format.
 */
#include "core/records/QVPlayerPrefs.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>
#include <variant>

#include "core/common/GamePrefs.h"
#include "engine/base/Escape.h"
#include "engine/base/Log.h"
#include "engine/storage/PreferencesStore.h"

namespace gorvo {
namespace {

// A failed write skips the flush, so true means that both steps succeeded.
bool Flushed(bool written) { return written && GamePrefs().Flush(); }

// Returns a view into `text`, so the caller's string must outlive it; text of nothing but spaces
// gives an empty view.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

int QVPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  std::int64_t value = GamePrefs().GetInt(key, defaultValue);
  // The store holds 64-bit integers, and a plain cast could wrap: 4294967297 would become 1.
  return std::in_range<int>(value) ? static_cast<int>(value) : defaultValue;
}

bool QVPlayerPrefs::SetInt(std::string_view key, int value) { return Flushed(GamePrefs().SetInt(key, value)); }

bool QVPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
  // Fetched untyped because a flag may be stored as a boolean or an integer; text or a real gives
  // the default.
  std::optional<engine::PreferenceValue> value = GamePrefs().Get(key);
  if (!value) return defaultValue;
  if (const bool* flag = std::get_if<bool>(&*value)) return *flag;
  if (const std::int64_t* number = std::get_if<std::int64_t>(&*value)) return *number != 0;
  return defaultValue;
}

bool QVPlayerPrefs::SetBool(std::string_view key, bool value) { return Flushed(GamePrefs().SetBool(key, value)); }

std::string QVPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return GamePrefs().GetString(key, defaultValue);
}

bool QVPlayerPrefs::SetString(std::string_view key, std::string_view value) {
  return Flushed(GamePrefs().SetString(key, value));
}

float QVPlayerPrefs::GetFloat(std::string_view key) {
  std::string text = GamePrefs().GetString(key, "0");
  std::replace(text.begin(), text.end(), ',', '.');
  std::string_view number = Trimmed(text);
  // from_chars takes neither a leading '+' nor leading spaces, so " +1,5" has to be reduced to
  // "1.5" first.
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  float value = 0.0f;
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  // The whole text must be used up: "1,234.5" turns into "1.234.5", parsing stops at the second
  // point, and the result is 0 instead of 1.234.
  if (number.empty() || ec != std::errc{} || end != number.data() + number.size()) {
    engine::Log::Warning("QVPlayerPrefs: {} holds {}, not a number; read as 0", engine::Quoted(key),
                         engine::Quoted(text));
    return 0.0f;
  }
  return value;
}

bool QVPlayerPrefs::SetFloat(std::string_view key, float value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc{}) return false;
  // to_chars adds no terminating zero, so the length comes from `end`.
  return SetString(key, std::string_view(buffer, static_cast<size_t>(end - buffer)));
}

}  // namespace gorvo
