#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/data/Result.h"
#include "engine/storage/JsonFwd.h"

namespace gorvo::engine {

inline constexpr std::size_t kRecordMaxBytes = std::size_t{1} << 20;  // save records, config
inline constexpr std::size_t kTableMaxBytes = std::size_t{16} << 20;  // authored data tables

struct JsonLimits {
  std::size_t maxBytes = kRecordMaxBytes;
  int maxDepth = 64;  // a top-level array or object is depth 1
};

// Parses all of `text` (its length, not up to a NUL) as one JSON document, refusing what
// nlohmann-json would otherwise accept silently: input over maxBytes, a NUL anywhere (a raw
// byte, or "\u0000" in a string or a key), nesting deeper than maxDepth, a key repeated in one
// object, and anything its own parser refuses (invalid UTF-8, NaN, Infinity, numbers out of
// double range, trailing text). The message carries no file name; callers put it in front; any
// input it quotes is escaped (engine/base/Escape.h). Never throws.
Result<Json> ParseStrictJson(std::string_view text, const JsonLimits& limits = {});

// Appends "/token" to a JSON pointer, escaping "~" and "/".
void AppendPointerToken(std::string& pointer, std::string_view token);

// "file: /json/pointer: message", or "file: message" at the document's root (empty pointer).
// The file and the pointer are escaped; the message is taken as it is.
std::string LocatedMessage(std::string_view file, std::string_view pointer, std::string_view message);

}  // namespace gorvo::engine
