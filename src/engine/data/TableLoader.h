#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/data/JsonReader.h"
#include "engine/data/Result.h"

namespace gorvo::engine {

// Options for authored tables: larger documents than save records, and unknown keys logged
// (a misspelt field would otherwise keep its default without a word).
inline JsonReadOptions TableReadOptions() { return JsonReadOptions{{kTableMaxBytes, 64}, UnknownKeys::Warn}; }

// The whole file as bytes; refuses a missing or non-regular file and one larger than maxBytes.
// The message does not name the file.
Result<std::string> ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes);

// Loads assetsDir/relativePath into a fresh T with `read(root, table)`. Every message starts
// with relativePath ("data/enemies.json: /Bomber/enemyStats/Hp: expected a number > 0"). The
// table is returned only when the whole file was read without a refusal; the caller decides
// what a failure means (at start-up: stop with the message).
template <typename T, typename ReadFn>
requires std::invocable<ReadFn&, JsonReader&, T&> Result<T> LoadJsonTable(
    const std::filesystem::path& assetsDir, std::string_view relativePath, ReadFn&& read,
    const JsonReadOptions& options = TableReadOptions()) {
  Result<std::string> text = ReadTextFile(assetsDir / relativePath, options.limits.maxBytes);
  if (!text) return Failure{LocatedMessage(relativePath, {}, text.error())};
  return ReadJsonDocument<T>(text.value(), relativePath, read, options);
}

// The same, reading the root as a T.
template <typename T>
Result<T> LoadJsonTable(const std::filesystem::path& assetsDir, std::string_view relativePath,
                        const JsonReadOptions& options = TableReadOptions()) {
  return LoadJsonTable<T>(
      assetsDir, relativePath, [](JsonReader& root, T& table) { root.Read(table); }, options);
}

}  // namespace gorvo::engine
