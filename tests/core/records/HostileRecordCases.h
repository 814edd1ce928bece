#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>


namespace gorvo::testing {

struct HostileCase {
  std::string label;
  std::string text;
  std::string expected;  // a fragment of the refusal
};

// Texts a save record reader must refuse, aimed at the record's integer field `intField`: not
// JSON, not an object, or a value that is not a whole number. (Whole numbers out of range are
// clamped: OutOfRangeCountCases.)
inline std::vector<HostileCase> HostileRecordCases(std::string_view intField) {
  const std::string f = "\"" + std::string(intField) + "\"";
  const std::string at = "/" + std::string(intField) + ": expected an integer";
  std::string deep(100000, '[');
  deep += std::string(100000, ']');
  std::string huge = "{" + f + ":1,\"pad\":\"" + std::string(1 << 20, 'x') + "\"}";
  return {
      {"boolean", "{" + f + ":true}", at},
      {"fraction", "{" + f + ":1.9}", at},
      {"NaN as text", "{" + f + ":\"NaN\"}", at},
      {"NaN literal", "{" + f + ":NaN}", "parse error"},
      {"escaped NUL in a key", "{" + f + ":1,\"a\\u0000b\":2}", "NUL character"},
      {"duplicate key", "{" + f + ":1," + f + ":2}", "duplicate key"},
      {"text after a NUL", "{" + f + ":1}" + std::string(1, '\0') + "{" + f + ":2}", "NUL byte"},
      {"100,000-deep nesting", "{" + f + ":" + deep + "}", "nesting deeper"},
      {"1 MiB record", huge, "larger than"},
      {"not an object", "[1,2]", "expected an object"},
      {"empty text", "", "parse error"},
  };
}

struct ClampCase {
  std::string label;
  std::string value;  // JSON text of the stored number
  int expected;
};

// Numbers a count in [0, int max] must clamp, never wrap or refuse.
inline std::vector<ClampCase> OutOfRangeCountCases() {
  constexpr int kMax = std::numeric_limits<int>::max();
  return {
      {"exponent beyond int", "3e9", kMax},
      {"digits beyond int", "3000000000", kMax},
      {"2^64-1", "18446744073709551615", kMax},
      {"1e300", "1e300", kMax},
      {"negative", "-1", 0},
      {"exponent below int", "-3e9", 0},
  };
}


}  // namespace gorvo::testing
