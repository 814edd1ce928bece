/*
 * Turns a language name into a finished text map: the name is checked, its table is read and
 * parsed, and the map is moved into the target.
 */
#include "engine/data/LocalizationLoader.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/base/Escape.h"
#include "engine/data/TableLoader.h"

namespace gorvo::engine {

Result<void> LoadLocalization(Localization& target, const std::filesystem::path& assetsDir, std::string_view language) {
  // The name becomes part of a path: nothing that could climb out of loc/.
  bool valid = !language.empty() && language.size() <= 32 && std::all_of(language.begin(), language.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
  if (!valid) return Failure{fmt::format("loc: {} is not a language name", Quoted(language))};

  using Texts = std::map<std::string, std::string, std::less<>>;
  // For "en" this reads loc/en.json. The map stays local until parsing has succeeded, and a
  // failure already starts with that path.
  Result<Texts> texts = LoadJsonTable<Texts>(assetsDir, fmt::format("loc/{}.json", language));
  if (!texts) return Failure{texts.error()};
  target.SetLanguage(std::string(language), std::move(texts).value());
  return {};
}

}  // namespace gorvo::engine
