#pragma once

#include <filesystem>
#include <string_view>

#include "engine/base/Localization.h"
#include "engine/data/Result.h"

namespace gorvo::engine {

// Loads assetsDir/loc/<language>.json, one flat object of key -> text, and makes it `target`'s
// current language. The language name is letters, digits, '-' and '_' only. On any error
// `target` keeps its current language and texts.
Result<void> LoadLocalization(Localization& target, const std::filesystem::path& assetsDir, std::string_view language);

}  // namespace gorvo::engine
