#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gorvo::testing {

struct HostileCase {
  std::string label;
  std::string text;
  std::string expected;  // a fragment of the refusal
};

// Texts a save record reader must refuse, aimed at the record's integer field `intField`.
inline std::vector<HostileCase> HostileRecordCases(std::string_view intField) {
  const std::string f = "\"" + std::string(intField) + "\"";
  const std::string at = "/" + std::string(intField) + ": expected an integer";
  std::string deep(100000, '[');
  deep += std::string(100000, ']');
  std::string huge = "{" + f + ":1,\"pad\":\"" + std::string(1 << 20, 'x') + "\"}";
  return {
      {"exponent beyond int", "{" + f + ":3e9}", at},
      {"digits beyond int", "{" + f + ":3000000000}", at},
      {"boolean", "{" + f + ":true}", at},
      {"fraction", "{" + f + ":1.9}", at},
      {"2^64-1", "{" + f + ":18446744073709551615}", at},
      {"NaN as text", "{" + f + ":\"NaN\"}", at},
      {"NaN literal", "{" + f + ":NaN}", "parse error"},
      {"negative", "{" + f + ":-1}", at + " >= 0"},
      {"duplicate key", "{" + f + ":1," + f + ":2}", "duplicate key"},
      {"text after a NUL", "{" + f + ":1}" + std::string(1, '\0') + "{" + f + ":2}", "NUL byte"},
      {"100,000-deep nesting", "{" + f + ":" + deep + "}", "nesting deeper"},
      {"1 MiB record", huge, "larger than"},
      {"not an object", "[1,2]", "expected an object"},
      {"empty text", "", "parse error"},
  };
}

}  // namespace gorvo::testing
