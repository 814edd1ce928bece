#pragma once

#include <filesystem>

namespace gorvo::app {

// `gorvo save export FILE` and `gorvo save import FILE` on the profile store at `storeFile`.
// Both print what they did or why they refused, and return the process exit code.
int ExportSaveCommand(const std::filesystem::path& storeFile, const std::filesystem::path& file);
int ImportSaveCommand(const std::filesystem::path& storeFile, const std::filesystem::path& file);

}  // namespace gorvo::app
