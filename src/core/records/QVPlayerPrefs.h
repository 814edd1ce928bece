#pragma once

#include <string>
#include <string_view>

namespace gorvo {

// The typed wrapper over the game's preferences store (GamePrefs) that the ad integration uses.
// Booleans are stored as the store's booleans, the one type every reader of a boolean key
// (GDPR_SHOWED, CONSENT_SETUP, Constant::ACTIVE_CONSENT) expects, so what is written reads back
// the same through any of them. Floats are stored as invariant text, so values written by older
// builds with a comma decimal separator still read. Every write is flushed at once.
class QVPlayerPrefs {
 public:
  QVPlayerPrefs() = delete;

  // An int outside the range of int reads as `defaultValue`.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static bool SetInt(std::string_view key, int value);
  // A stored boolean as it is; a stored int (how such flags were once kept) true unless 0.
  static bool GetBool(std::string_view key, bool defaultValue = false);
  static bool SetBool(std::string_view key, bool value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static bool SetString(std::string_view key, std::string_view value);
  // The stored text (default "0") with every ',' read as '.'; text that is not a number reads
  // as 0 with a log line.
  static float GetFloat(std::string_view key);
  // The shortest text that reads back as exactly `value`, with a '.' separator.
  static bool SetFloat(std::string_view key, float value);
};

}  // namespace gorvo
