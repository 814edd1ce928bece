#pragma once

#include <filesystem>

namespace gorvo::app {

// `gorvo --check-data`: CheckGameAssets on stdout and stderr; returns the exit code.
int CheckAssets(const std::filesystem::path& assetsDir);
// `gorvo --scenario list`: ListScenarios on stdout and stderr; returns the exit code.
int ListScenarios(const std::filesystem::path& assetsDir);

}  // namespace gorvo::app
